/*
 * Supplies moving parts that the HUD shares: a button with a cool-down, a layered health bar, a
 * framed portrait and a ring that flares. The button remembers whether it was ready at the last
 * call and flares on the change. The health bar stacks layers of one picture and moves them at
 * different times, so that a loss shows as a strip between them.
 */
#include "battle/hud/hud_widgets.h"

#include "core/helpers/game_helper.h"
#include "engine/anim/still.h"

namespace ember {
namespace {

constexpr float kFlareScale = 1.35f, kFlareSeconds = 0.4f;
constexpr float kLingerSeconds = 0.35f;
constexpr float kWaitingIconOpacity = 0.65f;  // Dim enough for the number to be read over it.

}  // namespace

CoolDownButton::CoolDownButton(const Place& place, std::string_view picture, Color accent, std::vector<Key> boundKeys)
    : RoundButton(place, picture, accent, std::move(boundKeys)), flare_(AddFlare(object)) {}

void CoolDownButton::ShowCountDown(const CoolDown& wait) {
    coolDown->SetActive(!wait.isReady);
    icon->opacity = wait.isReady ? 1 : kWaitingIconOpacity;
    if (!wait.isReady) {
        // The cover shrinks with the time left: 3 s of a full 12 fill a quarter of it.
        coolDown->fillAmount = InverseLerp(0, wait.full, wait.remaining);
        coolDownText->SetText(GameHelper::GetFloatWithOneBehind(wait.remaining));
    } else if (!wasReady_) {
        // Reached only on the first ready call after a wait. `wasReady_` starts as true, so a
        // skill that is ready from the beginning does not flare.
        PlayFlare(*flare_, ring->color);
    }
    wasReady_ = wait.isReady;
}

HealthBar::HealthBar(const Place& place, Color tint) : Widget(place) {
    loss_ = AddBar(object, "loss", Place::Fill(), theme::kPaper);
    const auto addLayer = [this](std::string name, Color layerTint) -> Image& {
        Image& layer = AddImage(*loss_->object.Parent(), std::move(name), loss_->GetPlace(), {}, layerTint);
        layer.SetPicture(*loss_->GetPicture());
        return layer;
    };
    // The order of these calls matters: the reserve has to lie behind the filling, and the sheen
    // over it.
    reserve = addLayer("reserve", Color::Hex(0x8f93a3));
    fill = addLayer("fill", tint);
    sheen_ = addLayer("sheen", theme::kPaper.WithAlpha(0.3f));
    Reset(1);
}

void HealthBar::Reset(float share) {
    for (const Ref<Image>& layer : {fill, sheen_, loss_}) layer->FillTo(share, 0).Complete();
    reserve->FillTo(0, 0).Complete();
}

void HealthBar::SlideToShare(float share, float seconds) {
    for (const Ref<Image>& layer : {fill, sheen_}) layer->FillTo(share, seconds).SetEase(Ease::OutExpo);
    // After a drop from 0.8 to 0.5, the strip between the two stays for 0.35 s before it closes.
    loss_->FillTo(share, seconds).SetDelay(kLingerSeconds);
}

Portrait& AddFramedPortrait(Host parent, std::string name, const Place& place, Color backdrop, Color ring) {
    Image& rim = AddImage(parent, std::move(name), place, "ui/frames#circle", theme::kInk);
    constexpr float kRim = 4;
    // A rim 96 wide gives 96 / 2 - 4 = 44, which leaves a border of 4 for the ring.
    auto& portrait = rim.object.AddChild("portrait").Add<Portrait>(rim.Size().x / 2 - kRim);
    portrait.backdrop = backdrop;
    AddImage(rim, "ring", Place::Fill(kRim / 2), "ui/frames#ring", ring);
    return portrait;
}

Image& AddFlare(Host parent) {
    Image& flare = AddImage(parent, "flare", Place::Fill(), "ui/frames#thick_ring");
    flare.additive = 1;
    flare.Hide();
    return flare;
}

void PlayFlare(Image& flare, Color tint) {
    // A flare can be asked for while the last one runs; its old fade would dim the new ring and
    // hide it early. Opacity and scale are then set back, since a finished flare ends at 0 and
    // 1.35.
    flare.CancelTimers();
    flare.color = tint;
    flare.opacity = 1;
    flare.object.SetLocalScale(1);
    flare.Show();
    flare.ScaleTo(flare.object, Vec2(kFlareScale), kFlareSeconds).SetRealTime();
    flare.FadeTo(0, kFlareSeconds).OnComplete([&flare] { flare.Hide(); });
}

}  // namespace ember
