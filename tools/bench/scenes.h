#pragma once

namespace ember {

// Each of these measures one side of the game and prints what it finds.

void BenchLaunch();
void BenchSaving();
void BenchMemory();
void BenchMenus();
void BenchFrames();
void BenchSteps();

}  // namespace ember
