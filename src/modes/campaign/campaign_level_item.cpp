/*
 * Shows one level on the map and starts it when pressed. SetUp works out from the save whether the
 * level is open, passed or next to play, and stores the number and the open state that LoadLevel
 * uses later. It can be called again on the same item, so it sets every state both ways.
 */
#include "modes/campaign/campaign_level_item.h"

#include <fmt/core.h>

#include "core/helpers/rotate_object.h"
#include "core/save/game_manager.h"
#include "core/screen/key_cap.h"
#include "core/screen/widgets.h"
#include "core/tables/data_config.h"
#include "modes/campaign/campaign_controller.h"

namespace ember {
namespace {

constexpr float kHaloDegreesPerSecond = -40;
constexpr float kEnterSeconds = 0.22f;
constexpr float kEnterScale = 0.6f;
constexpr float kPointerHeight = 48, kPointerBob = 6, kPointerPace = 5;

std::string_view BadgeOf(bool isOpen, bool isTenth) {
    if (isTenth) return isOpen ? "modes/map#lair" : "modes/map#lair_locked";
    return isOpen ? "modes/map#level" : "modes/map#level_locked";
}

}  // namespace

CampaignLevelItem::CampaignLevelItem(const Place& place) : Widget(place) {
    xoay_ = AddImage(object, "xoay", Place::Fill(-34), "modes/map#halo");
    xoay_->object.Add<RotateObject>(kHaloDegreesPerSecond);
    lvBtn_ = AddWidget<ButtonVfx>(object, "lvBtn");
    // Locked levels are connected too, since LoadLevel answers them with a hint.
    lvBtn_->onClick.Add(this, &CampaignLevelItem::LoadLevel);
    number_ = AddText(lvBtn_, "number", Place::Sized(52, 40), "", theme::kHeading);
    const float belowBadge = -27 - Size().y * 0.22f;  // The tenth level's horns make it taller than its badge.
    star_ = AddWidget<StarRow>(object, "star", Place::Center({0, belowBadge}, {87, 29}), kMaxStars);
    pointer_ = AddImage(object, "pointer", Place::Top({0, kPointerHeight}, {44, 48}), "modes/map#pointer");
    // Enter fights the level the pointer shows.
    ShowKey(*pointer_, Key::Return, Vec2{50, 0});
}

void CampaignLevelItem::SetUp(int index) {
    const GameManager& save = *GameManager::ins;
    const HardMode mode = CampaignController::ins->hardMode;
    const int passed = save.LevelsPassed(mode);
    lvIndex_ = index + 1;
    // Index counts from 0 and passed is a number of levels, so with 4 passed the indexes 0 to 4
    // are open: levels 1 to 5, provided the level exists.
    isCanLoadLevel_ = index <= passed && HasCampaignLevel(lvIndex_);

    lvBtn_->SetPicture(BadgeOf(isCanLoadLevel_, lvIndex_ % kLevelsPerStage == 0));
    lvBtn_->sinks = isCanLoadLevel_;
    number_->SetNumber(index % kLevelsPerStage + 1);
    number_->color = isCanLoadLevel_ ? theme::kPaper : theme::kLilac;
    star_->SetActive(index < passed);
    // The test also guards the lookup, which is made only for levels already passed.
    if (index < passed) star_->SetLit(save.Levels(mode)[index].starCount);
    // Once every level is won, the arrow stays on the last, to play it again.
    const bool isNext = isCanLoadLevel_ && index == LevelToPlay(passed);
    xoay_->SetActive(isNext);
    pointer_->SetActive(isNext);
    // Emptied for the other levels, so an item that was next before loses the key when the map is
    // set up again.
    lvBtn_->keys = isNext ? std::vector{Key::Return} : std::vector<Key>{};
}

void CampaignLevelItem::Enter(float delay) {
    // An entrance still running would pull against the new one. The item stands at 0.6 of its size
    // until the delay is over.
    entrance_.Kill();
    object.SetLocalScale(kEnterScale);
    entrance_ = ScaleTo(object, {1, 1}, kEnterSeconds).SetDelay(delay).SetEase(Ease::OutBack).SetRealTime();
}

void CampaignLevelItem::Update() {
    // The sine runs from -1 to 1, so the arrow moves between 42 and 54, once in about 1.26 s.
    const auto bob = static_cast<float>(std::sin(RealTime() * kPointerPace));
    pointer_->SetAnchoredPosition({0, kPointerHeight + kPointerBob * bob});
}

void CampaignLevelItem::LoadLevel() {
    if (isCanLoadLevel_) return CampaignController::ins->PlayLevel(lvIndex_);
    // A locked level names the one to win on the way to it.
    const int next = LevelToPlay(GameManager::ins->LevelsPassed(CampaignController::ins->hardMode));
    DataConfig::Toatse(
        fmt::format("Win Stage {} - Level {} first!", next / kLevelsPerStage + 1, next % kLevelsPerStage + 1));
}

}  // namespace ember
