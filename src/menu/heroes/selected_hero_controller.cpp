/*
 * Fills a popup with one card per hero type and slides it in from above. AddHeroListPopup builds
 * the cards once. Open stores the role and has ShowHeroes bind the cards to heroes, and a card's
 * change signal runs that binding again before being passed on through onChanged.
 */
#include "menu/heroes/selected_hero_controller.h"

#include "core/pools/templates.h"
#include "core/tables/data_config.h"
#include "menu/heroes/hero_item_ui.h"

namespace ember {

constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kRestingPlace{0, -14}, kAbovePlace{0, 1000};

void SelectedHeroController::Open(HeroEquipState role) {
    curChooseEquip_ = role;
    popup->Show();
    popup->title->SetText(role == HeroEquipState::MainHero ? "MAIN HERO" : "SUPPORT HERO");
    // Put back above on every opening, so that the slide has its full way to go wherever the
    // window was left.
    popup->window->SetAnchoredPosition(kAbovePlace);
    popup->window->SlideTo(kRestingPlace, kSlideSeconds);
    list->SetNormalizedPosition(0);
    ShowHeroes();
}

void SelectedHeroController::Closed() {
    popup->Close(kSlideSeconds);
    popup->window->SlideTo(kAbovePlace, kSlideSeconds).SetEase(Ease::InQuad);
    // Listeners hear of the closing after 0.15 s of the 0.3 s slide, while the window is still
    // moving.
    DelayedCall(kSlideSeconds / 2, [this] { onClosing(); });
}

void SelectedHeroController::ShowHeroes() {
    // A copy, so that the sorting below leaves the shared table in its own order.
    std::vector heroes = DataConfig::Ins->tables.heroPrices;
    // Stable, so both groups keep the table's order: with templates for B and D alone, A B C D
    // becomes B D A C.
    std::ranges::stable_partition(heroes, [](const HeroPrice& hero) { return Templates::Has(hero.type); });
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetUp(heroes[i], curChooseEquip_);
}

SelectedHeroController& AddHeroListPopup(Host page) {
    Popup& popup = AddPopup(page, "selectedHeroUI", {1200, 640}, "HEROES");
    auto& heroes = popup.object.Add<SelectedHeroController>();
    heroes.popup = popup;
    popup.closeBtn->onClick.Set(&heroes, &SelectedHeroController::Closed);
    heroes.list = AddScrollView(popup.content, "heroList", Place::Inset(-8, -8, -8, -14), Flow::Grid(5, 14).Padded(12));
    for (int i = 0; i < EnumCount<HeroType>(); ++i) {
        auto& cell = AddWidget<HeroItemUI>(heroes.list->content, "hero", Place::Sized(212, 340));
        // The cards are rebound, not rebuilt, so the one that signals is still there when
        // ShowHeroes returns.
        cell.onChanged.Add(&heroes, [&heroes] {
            heroes.ShowHeroes();
            heroes.onChanged();
        });
        heroes.cells.emplace_back(cell);
    }
    return heroes;
}

}  // namespace ember
