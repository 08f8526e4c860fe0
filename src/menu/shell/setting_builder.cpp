/*
 * Builds the settings popup and hands its widgets to a SettingController. The left column holds
 * the hero preview and the colour swatches, the right one the volume rows, the screen halves and
 * two buttons. The builders attach no handlers to these; they fill the controller's references,
 * and its Start binds through them, so each must be set before Start runs.
 */
#include "battle/field/land_view.h"
#include "engine/anim/skeleton.h"
#include "menu/shell/setting_controller.h"

namespace ember {
namespace {

/// In the order of `kHeroSkins`.
constexpr Color kSwatches[] = {theme::kInk, theme::kPaper, Color::Hex(0xffd23e), Color::Hex(0xff7fb8)};

constexpr LabelStyle kRowTitle = theme::kLabel.Size(21).Tint(theme::kMuted).Left();

constexpr float kSwatchSize = 68, kSwatchTitleHeight = 26, kSwatchTitleGap = 8;

void AddColorChoice(SettingController& settings, Widget& column) {
    // Comes to 110: the 68 of the swatches, the 26 of the title, and a gap of 8 both below and
    // above the title.
    constexpr float kBelowPreview = kSwatchSize + 2 * kSwatchTitleGap + kSwatchTitleHeight;
    Image& frame = AddImage(column, "preview", Place::Inset(0, 0, 0, kBelowPreview), theme::kWellFrame);
    Widget& view = AddWidget(frame, "view", Place::Fill(7));
    view.masks = true;
    AddWidget(view, "land", Place::Bottom({0, 44}, {0, 0})).object.Add<LandView>("dusk_pines");
    settings.characterSkele = AddFigure(view, "characterSkele", Place::Bottom({-12, 42}, {0, 0}), 1.5f);

    // Four bare swatches under a figure do not say what they colour.
    AddText(column, "colorTitle", Place::BottomBand(kSwatchTitleHeight, kSwatchSize + kSwatchTitleGap), "HERO COLOR",
            kRowTitle);
    Layout& row = AddLayout(column, "colors", Place::BottomBand(kSwatchSize), Flow::Row(16));
    // The loop runs over the skins but also indexes `kSwatches`, so a new skin needs a swatch as
    // well.
    for (size_t i = 0; i < kHeroSkins.size(); ++i) {
        auto& button = AddWidget<ButtonVfx>(row, std::string(kHeroSkins[i]) + "Btn",
                                            Place::Sized(kSwatchSize, kSwatchSize), ButtonStyle::Plain);
        AddImage(button, "swatch", Place::Fill(8), theme::kSolidFrame, kSwatches[i]);
        // The index is the colour number that ChooseColor saves, so the buttons must stay in skin
        // order.
        settings.colorBtns[i] = button;
    }
    // The halo starts on the first swatch and is moved to the saved colour's button by
    // ShowColorCharater.
    settings.selectedIm =
        AddImage(settings.colorBtns[0], "selectedIm", Place::Fill(-12), "ui/frames#halo", theme::kGold);
}

/// A switch, named `name` + "Btn", beside a titled slider.
std::pair<Ref<ButtonVfx>, Ref<Slider>> AddVolumeRow(Widget& column, float top, const std::string& name,
                                                    std::string_view title) {
    Widget& row = AddWidget(column, name, Place::TopBand(80, top));
    AddText(row, "title", Place::TopLeft({100, 0}, {200, 26}), title, kRowTitle);
    return {AddIconButton(row, name + "Btn", Place::Left({0, 0}, {76, 76}), {}, ButtonStyle::Plain),
            AddSlider(row, name + "Slider", Place::Inset(104, 24, 20, -4))};
}

void AddOptions(SettingController& settings, Widget& column) {
    std::tie(settings.musicBtn, settings.musicSlider) = AddVolumeRow(column, 0, "music", "MUSIC");
    // Each row is 80 high, so a top of 96 leaves 16 between the two, and this row ends at 176, 22
    // above the screen title.
    std::tie(settings.soundBtn, settings.soundSlider) = AddVolumeRow(column, 96, "sound", "SOUND");

    // Two halves of 212 leave 16 between them in the 440 column.
    const Vec2 half{212, 68};
    AddText(column, "screen", Place::TopBand(26, 198), "SCREEN", kRowTitle);
    // On a screen no wider than 16:9 the option moves nothing, which a player would take for a broken switch.
    AddText(column, "screenHint", Place::TopBand(26, 198), "NOTCH moves the top bar in on wide screens",
            theme::kCaption.Tint(theme::kLilac).Right());
    settings.normalPhoneBtn =
        AddTab(column, "normalPhoneBtn", Place::TopLeft({0, -230}, half), "NORMAL", "ui/icons#phone");
    settings.iphoneXBtn =
        AddTab(column, "iphoneXBtn", Place::TopRight({0, -230}, half), "NOTCH", "ui/icons#phone_notch");

    AddWash(column, "rule", Place::BottomBand(2, 92), "ui/frames#rule", theme::kEdge);
    settings.rateBtn =
        AddButton(column, "rateBtn", Place::BottomLeft({0, 0}, half), "RATE US", ButtonStyle::Blue, "ui/icons#star");
    settings.moreBtn = AddButton(column, "moreBtn", Place::BottomRight({0, 0}, half), "MORE GAMES", ButtonStyle::Plain,
                                 "ui/icons#apps");
}

}  // namespace

SettingController& BuildSettings(Object& menu) {
    Popup& popup = AddPopup(menu, "settingPopup", {860, 510}, "SETTINGS");
    // The controller has to exist before the columns are built, since both write their widgets
    // into it.
    auto& settings = popup.object.Add<SettingController>();
    settings.closeBtn = popup.closeBtn;
    settings.closeBtn2 = popup.outsideBtn;
    AddColorChoice(settings, AddWidget(popup.content, "look", Place::LeftBand(324, 4, 4)));
    AddOptions(settings, AddWidget(popup.content, "options", Place::RightBand(440, 4, 4)));
    return settings;
}

}  // namespace ember
