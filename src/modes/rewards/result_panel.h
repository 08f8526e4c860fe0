#pragma once

#include "battle/fighter/fight.h"
#include "core/screen/popup.h"
#include "modes/rewards/rewards.h"

namespace ember {

class EliteTag;
class RewardBoard;

/// The base of every mode's victory and defeat panel: the crest and its title, the jingle, a row for buttons, and on
/// a victory a board of rewards that are granted when it closes. A fight loading or the menu returning closes it.
class ResultPanel : public Popup {
public:
    /// Opens it, behind an interstitial when one is ready.
    void Present();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    ResultPanel(const Place& place, Outcome outcome);

    /// Fills a defeat's window with the ways to grow stronger.
    void AddAdvice();
    /// Said beside the stage's name: how it was lost, where the fall of the hero on screen would not tell.
    virtual std::string HowLost() const { return {}; }
    /// A centred row under the window, for the buttons below.
    Widget& AddButtonRow(std::string name);
    /// Takes Escape and H too, and shows Escape to a player with a keyboard. Gold, it also takes Enter.
    ButtonVfx& AddHomeButton(Host row, std::string name, ButtonStyle style = ButtonStyle::Plain);
    /// Takes T too, and shows it to a player with a keyboard. Gold, it also takes Enter.
    ButtonVfx& AddRetryButton(Host row, std::string name, ButtonStyle style = ButtonStyle::Plain);
    ButtonVfx& AddRowButton(Host row, std::string name, std::string_view text, ButtonStyle style,
                            std::string_view icon);

    /// Deals the tiles, tells the menu's badge, and holds the rewards until the panel closes or the game quits.
    void Award(const Rewards& rewards);
    /// Only the tiles and the badge, for rewards that the mode has already seen to.
    void ShowReward(const Rewards& rewards);

    virtual void ReturnMainMenu();
    /// Hands the heroes' progress back and has the mode play the same stage again.
    virtual void FightAgain();

    Ref<Widget> crest_;       ///< Above the title.
    Ref<Widget> shunShine_;   ///< The turning rays behind the crest.
    Ref<Text> subtitle_;      ///< The stage's name, unless set to something else after opening.
    Ref<RewardBoard> board_;  ///< Only on a victory; a defeat leaves `content` free.

private:
    Ref<EliteTag> eliteTag_;  ///< Beside `subtitle_`.
    const Outcome outcome_;
    bool isAwaited_ = false;
};

}  // namespace ember
