/*
 * Builds one panel class for both outcomes of a trial, with the hero's portrait, the skills and
 * two buttons. The constructor makes only empty slots; OnEnable fills them from the tables for the
 * hero then in play, so one panel can serve trial after trial. Leaving goes through the base's
 * return to the menu and on to the heroes' shop.
 */
#include "modes/trial/try_game_win_ui.h"

#include <fmt/core.h>

#include "battle/hud/on_play_manager.h"
#include "core/screen/widgets.h"
#include "core/tables/tables.h"
#include "engine/anim/still.h"
#include "modes/rewards/reward_board.h"
#include "modes/rewards/store_front.h"

namespace ember {

TryGameWinUI::TryGameWinUI(const Place& place, Outcome outcome)
    : ResultPanel(place, outcome), isWinPanel_(outcome == Outcome::Win) {
    // A trial pays nothing, so the well that would hold its rewards shows the hero instead.
    if (board_) board_->Hide();
    Image& well = AddImage(content, "hero", Place::Fill(), theme::kWellFrame);
    // The loser's row also holds the face, 140 wide, so its gaps are much narrower.
    Layout& row = AddLayout(well, "row", Place::Fill(), Flow::Row(isWinPanel_ ? 56 : 4));

    // A winner's face goes between the crest's wings.
    Widget& face = isWinPanel_ ? AddWidget(crest_, "face", Place::Center({0, 14}, {140, 140}))
                               : AddWidget(row, "face", Place::Sized(140, 140));
    portrait_ = face.object.AddChild("portrait").Add<Portrait>(64.f);
    portrait_->backdrop = theme::kMuted;
    AddImage(face, "ring", Place::Fill(2), "ui/frames#thick_ring", theme::kGold);

    for (int i = 0; i < kSkillCount; ++i) {
        Widget& skill = AddWidget(row, "skill", Place::Sized(122, 140));
        Image& disc = AddImage(skill, "disc", Place::Top({0, -4}, {84, 84}), "ui/frames#circle", theme::kPanel);
        // skillIcons_ and skillNames_ grow together, so that one index finds both parts of a skill
        // in OnEnable.
        skillIcons_.emplace_back(AddImage(disc, "icon", Place::Fill(12)));
        AddImage(disc, "ring", Place::Fill(), "ui/frames#ring", theme::kLilac);
        skillNames_.emplace_back(AddText(skill, "name", Place::BottomBand(48), "", theme::kCaption.Wrapped()));
    }

    Widget& buttons = AddButtonRow("buttons");
    ButtonVfx& mainBtn = AddHomeButton(buttons, "mainBtn");
    mainBtn.label->SetText("STORE");
    mainBtn.icon->SetPicture("ui/icons#bag");
    AddRetryButton(buttons, "retryGameBtn", ButtonStyle::Gold);
}

void TryGameWinUI::OnEnable() {
    // The base goes first: the subtitle is the stage's name unless it is set after opening, and
    // the line below must be the one that stays.
    ResultPanel::OnEnable();
    const HeroType hero = OnPlayManager::Ins->heroType;
    subtitle_->SetText(fmt::format("You {} In Trial {} Game!", isWinPanel_ ? "Win" : "Lose", NameOf(hero)));
    portrait_->Show(ShippedTables().evolveData.Of(hero).skeleton, "idle");
    const PlayerInfor& infor = ShippedTables().Hero(hero).infor;
    for (int i = 0; i < kSkillCount; ++i) {
        skillIcons_[i]->SetPicture(infor.skillIcons[i]);
        skillNames_[i]->SetText(infor.skillNames[i]);
    }
}

void TryGameWinUI::ReturnMainMenu() {
    // The menu has to be back before its shop is opened over it, and IStoreFront::current must be
    // set by then.
    ResultPanel::ReturnMainMenu();
    IStoreFront::current->ShowHerosShop();
}

}  // namespace ember
