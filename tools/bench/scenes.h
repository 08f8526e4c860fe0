#pragma once

namespace ember {

// Each of these measures one side of the game and prints what it finds.

void BenchLaunch();
void BenchSaving();
void BenchMemory();
void BenchMenus();
void BenchFrames();
void BenchSteps();
/// Boss mode's fight with each boss, and each hero's busiest skill in a crowd.
void BenchKits();
/// The menus and the frames, each scene followed by the drawables that cover the most of its worst frame.
void BenchOverdraw();
/// Every baked sound and tune, and the mix of a fight, against the targets of docs/audio.md.
void BenchSound();
/// Three fights recorded as the game mixes them, and how often a burst of blows engages the limiter.
void BenchFightMixes();

}  // namespace ember
