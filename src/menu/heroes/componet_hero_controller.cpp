/*
 * Runs a summon as two states of one popup. SetUp shows the hero's starting figures with the
 * SUMMON button, and Summon writes the unlock and the payment to the save, then swaps that button
 * for OK. The hero is carried from one to the other in curType_, so SetUp has to run before the
 * button can be pressed.
 */
#include "menu/heroes/componet_hero_controller.h"

#include <fmt/core.h>

#include "core/pools/templates.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/tables/data_config.h"
#include "engine/anim/skeleton.h"
#include "menu/common/flourish.h"
#include "menu/common/hero_showcase.h"
#include "menu/common/price.h"
#include "menu/heroes/progress_rules.h"

namespace ember {
namespace {

constexpr float kFlashSeconds = 0.9f;

// Adds one captioned row and returns just its value text, left empty for SetUp to fill. `top` is
// the distance from the top of `side`.
Text& AddStat(Host side, std::string name, float top, std::string_view icon, std::string_view caption) {
    Image& row = AddImage(side, "row", Place::TopBand(54, top), theme::kWellFrame);
    AddImage(row, "icon", Place::Left({14, 0}, {34, 34}), icon);
    AddText(row, "caption", Place::Inset(58, 0, 100, 0), caption, theme::kLabel.Size(22).Tint(theme::kMuted).Left());
    return AddText(row, std::move(name), Place::RightBand(90, 18), "", theme::kLabel.Size(28).Right());
}

}  // namespace

void ComponetHeroController::SetUp(HeroType hero) {
    curType_ = hero;
    object.Show();
    // Undoes the button swap of an earlier summon, since the same popup serves one hero after
    // another.
    okBtn->Hide();
    summonBtn->Show();
    const HeroEvolveInfor& entry = DataConfig::Ins->evolveData.Of(hero);
    graphic->ShowHero(hero);
    heroNameTxt->SetText(NameOf(hero));
    // The base figures are lists, and a hero not yet summoned shows the first entry, which must
    // exist.
    hpTxt->SetText(NumberText(entry.baseHP.front()));
    dmgTxt->SetText(NumberText(entry.baseAttack.front()));
    // A hero without a battle template can still be summoned, so the note gives notice before the
    // shards are spent.
    noteTxt->SetText(fmt::format("Takes {} shards.{}", kShardsToSummon,
                                 Templates::Has(hero) ? "" : "\nThis hero cannot fight yet."));
}

// Spends the shards without counting them again, relying on the condition that SetUp asks of its
// caller.
void ComponetHeroController::Summon() {
    // A copy: the change reaches the save through ChangeHeroInfor, not through this variable.
    PlayerHeroInfor hero = GameManager::ins->Hero(curType_);
    hero.isUnlock = true;
    GameManager::ins->ChangeHeroInfor(hero);
    GameManager::ins->UpdateOtherItemValue(DataConfig::Ins->evolveData.Of(curType_).shardType, -kShardsToSummon);

    summonBtn->Hide();
    okBtn->Show();
    noteTxt->SetText(Highlighted(hero.heroName + " has joined you!"));
    AudioManager::instance->PlayAudio("unlock");
    summonFx->Play();
    graphic->figure->Flash(kWhite, kFlashSeconds);
    // Comes last, so that listeners who read the save find the hero unlocked and the shards gone.
    onSummoned();
}

ComponetHeroController& AddSummonPopup(Host page) {
    Popup& popup = AddPopup(page, "componentShard", {820, 500}, "SUMMON");
    auto& summon = popup.object.Add<ComponetHeroController>();
    summon.graphic = AddWidget<HeroShowcase>(popup.content, "graphic", Place::LeftBand(430), 0.14f, 0.66f);
    summon.summonFx = AddWidget<Flourish>(summon.graphic->Ground(), "summonFx", Place{}, "ui/menu#evolve");

    Widget& side = AddWidget(popup.content, "side", Place::RightBand(310));
    summon.heroNameTxt = AddText(side, "heroNameTxt", Place::TopBand(60, 8), "", theme::kTitle.Tint(theme::kGold));
    summon.hpTxt = AddStat(side, "hpTxt", 86, "ui/icons#hp", "Health");
    summon.dmgTxt = AddStat(side, "dmgTxt", 148, "ui/icons#damage", "Damage");
    summon.noteTxt = AddText(side, "noteTxt", Place::BottomBand(100, 92), "", theme::kLabel.Size(22).Wrapped());

    // Both buttons take the same place, which works because one of them is hidden whenever the
    // other shows.
    const Place action = Place::Bottom({0, 6}, {250, 70});
    summon.summonBtn = AddButton(side, "summonBtn", action, "SUMMON", ButtonStyle::Gold);
    summon.summonBtn->onClick.Add(&summon, &ComponetHeroController::Summon);
    summon.okBtn = AddButton(side, "okBtn", action, "OK", ButtonStyle::Gold);
    summon.okBtn->onClick.Add(&popup, [&popup] { popup.Close(); });
    return summon;
}

}  // namespace ember
