/*
 * Builds the home page in layers: the land, the shade over it, the centre with the hero and the
 * mode cards, and the left column in front. Buttons go to the UIController, while the parts that
 * change with the save go to the HomePage component. That component later puts the hero on the
 * figures and writes the progress lines, which are left blank here.
 */
#include "battle/field/land_view.h"
#include "core/screen/key_cap.h"
#include "engine/anim/skeleton.h"
#include "menu/shell/home_page.h"
#include "menu/shell/page_shade.h"
#include "menu/shell/ui_controller.h"

namespace ember {
namespace {

// Shared by the land, the shade and the hero, so that the shade's horizon falls on the land's own
// ground line.
constexpr float kGroundHeight = 122;
constexpr float kHeroScale = 2.45f;
// An exact fit for AddModes: 250 + 16 + 200 + 16 + 106 = 588 in height, and two cards of 250 with
// 16 between them make 516 in width. Change a card's size and this has to follow.
constexpr Vec2 kModesSize{516, 588};

void AddLeftColumn(UIController& ui) {
    // A child of the home page and not of centerUI, so hiding the centre leaves the column in
    // place.
    Widget& area = AddWidget(ui.homePageUI, "leftUI", Place::Inset(0, theme::kHeaderHeight + 10, 0, 10));
    Layout& column = AddLayout(area, "column", Place::LeftBand(116, theme::kMargin), Flow::Column(12));
    const Place cell = Place::Sized(116, 108);
    ui.leftUI = area.object;
    ui.overViewBtn = AddMenuButton(column, "overViewBtn", cell, "ui/icons#helm", "HEROES");
    ui.gearBtn = AddMenuButton(column, "gearBtn", cell, "ui/icons#sword", "GEAR");
    ui.spellBtn = AddMenuButton(column, "spellBtn", cell, "ui/icons#flame", "SPELLS");
    ui.questbtn = AddMenuButton(column, "questbtn", cell, "ui/icons#scroll", "QUESTS");
    ui.storeBtn = AddMenuButton(column, "storeBtn", cell, "ui/icons#bag", "STORE");
    ui.notiGO = AddBadge(ui.overViewBtn, "notiGO");
    // Called once all the buttons are in, as their cells have a size but no position of their own.
    column.Arrange();
}

ButtonVfx& AddCard(Widget& modes, std::string name, const Place& place, std::string_view picture,
                   std::string_view title, const LabelStyle& titleStyle, HomePage::Card& card) {
    auto& button = AddWidget<ButtonVfx>(modes, std::move(name), place);
    button.SetPicture(picture);
    // The padlock is a child of the shade, so switching card.lock shows or hides both. The shade
    // comes before the texts, which leaves the line that names the needed level readable on top of
    // it.
    card.lock = AddImage(button, "locked", Place::Fill(), "ui/frames#card_shade");
    AddImage(card.lock, "lock", Place::BottomLeft({22, 20}, {50, 56}), "ui/icons#lock");
    // The title's band follows its letter size, and the progress line starts where it ends:
    // letters of 40 give a band of 44 and a line at 18 + 44 = 62.
    const float titleHeight = titleStyle.letters.size + 4;
    AddText(button, "title", Place::TopBand(titleHeight, 18, 24), title, titleStyle.Left());
    card.progress = AddText(button, "progress", Place::TopBand(28, 18 + titleHeight, 24), "",
                            theme::kOutlined.Size(21).Tint(theme::kGold).Left());
    return button;
}

void AddModes(UIController& ui, HomePage& home, Widget& modes) {
    ui.campaignBtn = AddCard(modes, "campaignBtn", Place::TopBand(250), "ui/cards#campaign", "CAMPAIGN", theme::kTitle,
                             home.campaign);
    home.traveller = AddFigure(ui.campaignBtn, "traveller", Place::Center({22, -97}, {0, 0}), 0.62f);
    // Only a picture of a button: the whole card takes the tap. The key it shows is the card's.
    ButtonVfx& fight =
        AddButton(ui.campaignBtn, "fight", Place::BottomLeft({24, 24}, {176, 62}), "FIGHT", ButtonStyle::Gold);
    fight.blocksTouches = false;
    ui.campaignBtn->keys = {Key::Return};
    ShowKey(fight, Key::Return);

    // The two cards hang 266 below the top, which is the campaign card's 250 and a gap of 16. The
    // small buttons stand on the bottom edge, 15 apart.
    const Vec2 card{250, 200}, small{162, 106};
    ui.bossBtn =
        AddCard(modes, "bossBtn", Place::TopLeft({0, -266}, card), "ui/cards#boss", "BOSS", theme::kHeading, home.boss);
    ui.towerBtn = AddCard(modes, "towerBtn", Place::TopRight({0, -266}, card), "ui/cards#defense", "DEFENSE",
                          theme::kHeading, home.defense);
    // B and D open the other two modes, as Enter opens the campaign.
    GiveKey(*ui.bossBtn, Key::B);
    GiveKey(*ui.towerBtn, Key::D);

    ui.luckySpineBtn =
        AddMenuButton(modes, "luckySpineBtn", Place::BottomLeft({0, 0}, small), "ui/icons#wheel", "LUCKY SPIN");
    ui.fullHeroBtn = AddMenuButton(modes, "fullHeroBtn", Place::Bottom({0, 0}, small), "ui/icons#crown", "ALL HEROES");
    ui.offerBtn = AddMenuButton(modes, "offerBtn", Place::BottomRight({0, 0}, small), "ui/icons#gift", "OFFER");
}

}  // namespace

void BuildHomePage(UIController& ui) {
    Widget& page = AddWidget(ui, "homePageUI");
    ui.homePageUI = page.object;
    // Has no size: it marks the ground line from which the land is drawn.
    Widget& land = AddWidget(page, "land", Place::Bottom({0, kGroundHeight}, {0, 0}));
    land.object.Add<LandView>("dusk_pines");
    auto& shade = AddWidget<PageShade>(page, "pageShade", Place::Fill(), kGroundHeight);
    shade.opacity = 0;

    Widget& center = AddWidget(page, "centerUI");
    ui.centerUI = center.object;
    // The component sits on centerUI, while the land and the shade are outside it. Hiding the
    // centre can thus run HomePage::OnDisable, which sets the shade, without taking the shade away
    // too.
    auto& home = center.object.Add<HomePage>();
    home.pageShade = shade;
    home.land = land;
    // Covers what the left column and the mode cards leave free, so the hero is placed from the
    // middle of that space.
    Widget& stage =
        AddWidget(center, "stage", Place::Inset(theme::kLeftColumnWidth, 0, kModesSize.x + theme::kMargin, 0));
    home.hero = AddFigure(stage, "hero", Place::Bottom({-20, kGroundHeight - 6}, {0, 0}), kHeroScale);
    // Lowered by half the header's height, which centres the cards in the space below the header.
    AddModes(ui, home,
             AddWidget(center, "modes", Place::Right({-theme::kMargin, -theme::kHeaderHeight / 2}, kModesSize)));

    AddLeftColumn(ui);
}

}  // namespace ember
