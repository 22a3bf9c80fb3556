/*
 * Runs the page after a level: it pays coins for new stars, offers a video for more and leads on
 * to the next level, a replay or the level list. OnOpen works out the reward and chooses the
 * visible widgets first, then subscribes to ad and payment events, and DoOpenAction brings the
 * parts in. Coins pass through rewards: Grant adds to what was won, and AddCoins starts the flight
 * to the counter. Ad events set flags such as isDoubleRewarded and isShowLuckySpin, which later
 * handlers read, so their order matters. WillClose undoes the subscriptions and kills the
 * animations, whose callbacks use this page.
 */
#include "game/economy/LevelResultDialog.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/ParticleBurst.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AppEventListener.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/dialogs/Analytics.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/PromptDialogContext.h"
#include "game/dialogs/UnlockTipDialogContext.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/economy/ConfigController.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/LuckySpinDialogContext.h"
#include "game/economy/PaymentController.h"
#include "game/economy/UserStrategy.h"
#include "game/economy/VideoController.h"
#include "game/gameplay/StarArea.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/GameRecord.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/ImageUtil.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

using engine::Ease;

// The page's figures: where the parts come from and go to, and how long they take.
constexpr float OffScreen = 1800.0f;
// The Y values down to HintNoticeY are anchored resting places, where the slides end. OffScreen is
// added to or subtracted from a part's height to get its starting place above or below.
constexpr float RewardY = 138.0f;
constexpr float ButtonsY = -575.0f;
constexpr float UploadY = 20.0f;
constexpr float ChallengeY = 220.0f;
constexpr float HintY = 520.0f;
constexpr float HintNoticeY = 690.0f;
constexpr double SlideTime = 0.35;
constexpr double PopTime = 0.3;
constexpr double HintSlideTime = 0.4;
constexpr double NavBarTime = 0.4;
constexpr double FadeTime = 0.3;
constexpr double CallbackAt = 1.0;

// A missing widget is skipped here and in the helpers below, so an asset may leave parts out.
void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}
template <class T>
void Show(const engine::Ref<T>& widget, bool visible) {
    if (widget) widget->gameObject().SetActive(visible);
}
template <class T>
bool Shown(const engine::Ref<T>& widget) {
    // Tests the widget's own flag only: the result can be true while a hidden parent keeps the
    // widget off the screen. PulseOfferButton needs the stricter test.
    return widget && widget->gameObject().activeSelf();
}
template <class T>
void SetScale(const engine::Ref<T>& widget, float xy) {
    if (widget) widget->transform().SetLocalScale({xy, xy, 1.0f});
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}
std::string Plus(int coins) { return "+" + std::to_string(coins); }

// Moves a panel in from `fromY` to `toY` (anchored positions).
engine::Tween Slide(engine::RectTransform& rect, float fromY, float toY, double duration) {
    // The panel jumps to its start as soon as the tween is built, not when it first runs, so it is
    // not seen at its resting place beforehand.
    rect.anchoredPosition.y = fromY;
    return engine::TweenAnchorPosY(rect, toY, duration);
}

// A missing object or one without a RectTransform counts as height 0, so a slide then starts at
// OffScreen alone.
float Height(const engine::GameObject* object) {
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}
float Height(const engine::Ref<engine::GameObject>& object) { return Height(object.get()); }
template <class T>
float Height(const engine::Ref<T>& widget) {
    return Height(widget ? &widget->gameObject() : nullptr);
}

}  // namespace

// Adds up the coins of the stars from p + 1 to s, where c[0] belongs to the first star. With c =
// {10, 20, 30}, p = 1 and s = 3 the result is 20 + 30 = 50. A negative p counts as 0, an s above 3
// as 3, and p >= s gives nothing.
int LevelResultDialog::CoinsForNewStars(const std::array<int, 3>& c, int p, int s) {
    if (p >= s) return 0;
    int coins = 0;
    for (int star = std::max(p, 0) + 1; star <= std::min(s, 3); ++star) coins += c[star - 1];
    return coins;
}

// ---- Opening

void LevelResultDialog::OnOpen() {
    // Has to come first: it works out the reward that the check for a win without coins reads
    // below.
    SetViewStatus();
    SetClickListeners();
    // True for a replay that brings no star beyond the stored ones; a multiple of zero coins would
    // be no offer.
    if (IsWin() && willAddCoins() == 0) {
        // The offers never pop in without coins, so their row goes too and the card ends at the stars.
        Show(successAdBtnContainer, false);
        Show(watchVideoBtn, false);
        Show(amountText, false);
        Show(coinImage, false);
    }
    const bool videoReady = AppHintRewardAd::Double().IsLoadedWhenShow();
    UpdateDoubleVideoState(videoReady);
    analytics::Report(Tag, "is_ad_fill", videoReady ? "1" : "0");
    // The new stars were already set in SetViewStatus. The records are saved further down, once
    // both the stars and the win have been entered.
    if (IsWin()) GameRecord::Win(Level());
    // Comes after the view is set up, because the handlers read the flags and amounts chosen
    // there.
    Subscribe(true);
    if (IsWin()) GameRecord::SaveLevelRecords();
    analytics::Report(Tag, "show", IsWin() ? "True" : "False");
    DialogBase::OnOpen();
    analytics::Track("result", "show");
}

// Wires the buttons whose action does not depend on the outcome. Those that belong to the win or
// the fail half are wired in SetViewStatus.
void LevelResultDialog::SetClickListeners() {
    buttons_.Wire(hintButton, [this] { OnHintClicked(); });
    buttons_.Wire(gameCenterButton, [this] { OnHintClicked3(); });
    buttons_.Wire(playBackButton, [this] { OnPlayVideoClicked(); });
    buttons_.Wire(shareVideoButton, [this] { OnUploadClicked(); });
    buttons_.Wire(successChapterBoxBtn, [this] { OnBoxAdClicked(); });
    buttons_.Wire(removeAdButton, [this] { OnRemoveAdClicked(); });
    buttons_.Wire(backButton, [this] { OnLevelListClicked(); });
    buttons_.Wire(challengeButton, [this] { OnChallengeClicked(); });
}

// Decides what the page shows. The offers are hidden first and then switched on case by case, so a
// state left in the asset does not matter for them. The remove-ads step runs after both branches
// because it may take the place of an offer they have just shown.
void LevelResultDialog::SetViewStatus() {
    doubleStartLevel = ConfigController::GetWinPageRewardedStartLevel();
    const int level = Level();
    const int chapterLevel = ConfigController::GetWinPageChapterLevel();
    isNormalAdLevel = level >= doubleStartLevel && UserStrategy::IsNormalAdLevel(level);
    // The test for 0 must stand before the remainder, which would otherwise divide by zero. With a
    // chapter length of 10, levels 10 and 20 qualify once the start level is reached. Both flags
    // can be true at once; SetWinAdButtonStatus then lets this one win.
    isSpinAdLevel = level >= doubleStartLevel && chapterLevel != 0 && level % chapterLevel == 0;
    Show(successAdBtnContainer, false);
    Show(successChapterBoxBtn, false);
    Show(failWatchVideoBtn, false);
    const std::string levelName = "Level " + std::to_string(level);
    if (IsWin()) {
        // Must run before the offer and the amount text are set, as both are worked out from the
        // coins it grants.
        CaluateWinCoinByStar();
        if (isNormalAdLevel || isSpinAdLevel) {
            SetWinAdButtonStatus();
            Show(successAdBtnContainer, true);
        }
        Show(rewardPanel, true);
        Show(failRewardPanel, false);
        Show(failButtonsContainer, false);
        SetText(levelText, levelName);
        SetText(amountText, Plus(willAddCoins()));
        buttons_.Wire(nextLevelBtn, [this] { OnNextLevelClicked(); });
        buttons_.Wire(watchVideoBtn, [this] { OnDoubleBtnClicked(); });
        buttons_.Wire(successGoLevelsBtn, [this] { OnLevelListClicked(); });
        buttons_.Wire(successReplayBtn, [this] { OnRestartClicked(); });
        // At scale 0 the offer is invisible though active. The pop in PlayOpenAnimm, or
        // DoOpenAction when it skips the animation, brings it to full size.
        SetScale(successAdBtnContainer, 0.0f);
    } else {
        Show(rewardPanel, false);
        Show(failRewardPanel, true);
        Show(successButtonsContainer, false);
        // The video's reward is shown only where the video is offered.
        const bool offered = isNormalAdLevel || isSpinAdLevel;
        Show(failWatchVideoBtn, offered);
        Show(failAmountText, offered);
        SetText(failLevelText, levelName);
        SetText(failAmountText, Plus(failedCoins));
        buttons_.Wire(failReplayBtn, [this] { OnRestartClicked(); });
        buttons_.Wire(failWatchVideoBtn, [this] { OnDoubleBtnClicked(); });
        buttons_.Wire(failGoLevelsBtn, [this] { OnLevelListClicked(); });
        SetScale(failWatchVideoBtn, 0.0f);
    }
    SetRemoveAdstatus();
    SetHintStatus();
}

// Pays only for stars the level did not have before. With 1 stored star and 3 now, the second and
// third are paid; with 3 stored, nothing is. The old count has to be read before SetStarsInLevel
// replaces it, or no star would look new.
void LevelResultDialog::CaluateWinCoinByStar() {
    const int stored = GameRecord::GetStarsInLevel(Level(), 0);
    const int stars = dialogContext ? dialogContext->Star : 0;
    rewards.Clear();
    initCoins = 0;
    if (stored >= stars) return;
    rewards.Grant(CoinsForNewStars(ConfigController::GetWinPageCoinCount(), stored, stars));
    GameRecord::SetStarsInLevel(Level(), stars);
    // Remembers the coins won by stars alone, before a video adds to them; the lucky spin starts
    // from this amount.
    initCoins = willAddCoins();
}

// Fills the win page's video offer and fixes multipleRewardedCoins, which
// DoubleVideoRewardedHandler pays out later. The text shows either the amount or the factor: 30
// coins at a factor of 5 read "+150" or "X5".
void LevelResultDialog::SetWinAdButtonStatus() {
    const bool amountStyle = ConfigController::GetWinpageTextTest() != 1;
    const std::string shown = amountStyle ? "btn_+_show" : "btn_x_show";
    if (isSpinAdLevel) {
        const int k = ConfigController::GetWinPageChapterMultiple();
        multipleRewardedCoins = k * willAddCoins();
        if (AppHintRewardAd::Double().IsLoadedWhenShow()) {
            Show(watchVideoBtn, false);
            Show(successChapterBoxBtn, true);
            // From here on the video leads to the spin: its reward event pays nothing itself, and
            // its closed event opens the spin dialog. Without a loaded video the level falls back
            // to the plain button below, with the chapter factor and other colours.
            isShowLuckySpin = true;
            return;
        }
        Show(watchVideoBtn, true);
        Show(successChapterBoxBtn, false);
        if (watchVideoBtn) {
            // A reference, so the assignments change the button's own colours and not a copy.
            engine::ColorBlock& colours = watchVideoBtn->colors;
            colours.normalColor = colours.highlightedColor = engine::Color::FromBytes(106, 115, 189);
            colours.pressedColor = engine::Color::FromBytes(84, 91, 149);
            colours.disabledColor = engine::Color::FromBytes(184, 184, 184);
        }
        SetText(multiplierText, amountStyle ? Plus(multipleRewardedCoins) : "X" + std::to_string(k));
        analytics::Report("WinpageTest", shown, "10");
        return;
    }
    const int n = ConfigController::GetWinPageNormalMultiple();
    Show(watchVideoBtn, true);
    Show(successChapterBoxBtn, false);
    multipleRewardedCoins = n * willAddCoins();
    SetText(multiplierText, amountStyle ? Plus(multipleRewardedCoins) : "X" + std::to_string(n));
    analytics::Report("WinpageTest", shown, "5");
}

// Puts the remove-ads button in place of the video offers, except on spin levels, for players who
// still see ads and have reached the start level. It hides only the container of the win offer, so
// watchVideoBtn itself may stay active inside a hidden parent.
void LevelResultDialog::SetRemoveAdstatus() {
    const bool adFree = Reg::PlatformAPI && Reg::PlatformAPI->IsAdFreeUser();
    if (!adFree && Level() >= ConfigController::GetWinPageRewardedStartLevel() && UserStrategy::IsShowRemoveAdButton() &&
        !isSpinAdLevel) {
        Show(removeAdButton, true);
        Show(successAdBtnContainer, false);
        Show(failWatchVideoBtn, false);
        Show(failAmountText, false);
        UserStrategy::ResetInterstialShowCount();
        // AddRemoveAdBtnAnim later scales it up from 0.
        SetScale(removeAdButton, 0.0f);
        analytics::Report(Tag, "removead_show");
        return;
    }
    Show(removeAdButton, false);
}

// Three stars get gameCenterButton, which opens the sheet without charge; fewer stars get
// hintButton, which costs SheetCoins. The notice beside hintButton appears until the player has
// pressed that button once.
void LevelResultDialog::SetHintStatus() {
    const int stars = dialogContext ? dialogContext->Star : 0;
    if (stars == 3) {
        Show(hintButton, false);
        Show(hintNotice, false);
        Show(gameCenterButton, UserStrategy::IsGameCenterActive());
    } else if (UserStrategy::IsGameCenterActive()) {
        Show(hintButton, true);
        Show(gameCenterButton, false);
        Show(hintNotice, !CPlayerPrefs::GetBool(PrefKeys::FINISH_PAGE_CLICKED_HINT, false));
    }
}

// Switches between the loading sign and the video icon in the half that is in use; the two are
// never both switched on by this call.
void LevelResultDialog::UpdateDoubleVideoState(bool isLoaded) {
    if (!watchVideoBtn) return;
    shownWatchADLoading = !isLoaded;
    if (IsWin()) {
        SetInteractable(watchVideoBtn, isLoaded);
        Show(watchVideoLoading, !isLoaded);
        Show(winVideoImage, isLoaded);
    } else {
        SetInteractable(failWatchVideoBtn, isLoaded);
        Show(failWatchVideoLoading, !isLoaded);
        Show(failVideoImage, isLoaded);
    }
}

void LevelResultDialog::Subscribe(bool on) {
    // Makes repeated calls harmless: WillClose and OnDestroy both unsubscribe, and the second
    // finds nothing to do.
    if (on == subscribed_) return;
    subscribed_ = on;
    using T = AppEventType;
    auto& bus = Reg::EventDispatcher;
    auto plain = [&](T type, void (LevelResultDialog::*handler)(AppEvent<>&)) {
        // A new listener is built for adding and for removing, so removal depends on the bus
        // matching it by object and handler, not by identity. Both directions share the list
        // below, which keeps them in step.
        AppEventListener<AppEvent<>> listener(this, handler);
        on ? bus.AddEventListener(type, listener) : bus.RemoveEventListener(type, listener);
    };
    // The payment events carry the product's identifier as their text, hence the second listener
    // type.
    auto text = [&](T type, void (LevelResultDialog::*handler)(AppEvent<std::string>&)) {
        AppEventListener<AppEvent<std::string>> listener(this, handler);
        on ? bus.AddEventListener(type, listener) : bus.RemoveEventListener(type, listener);
    };
    plain(T::DoubleVideoClosed, &LevelResultDialog::DoubleVideoClosedHandler);
    plain(T::DoubleVideoLoaded, &LevelResultDialog::DoubleVideoLoadHandler);
    plain(T::DoubleVideoRewarded, &LevelResultDialog::DoubleVideoRewardedHandler);
    text(T::PaymentSuccess, &LevelResultDialog::OnPaySuccessHandler);
    text(T::PaymentFailed, &LevelResultDialog::OnPayFailedHandler);
    plain(T::UploadVideoSuccess, &LevelResultDialog::UploadVideoSuccess);
}

// ---- The open animation

void LevelResultDialog::DoOpenAction() {
    // The flag is set when the more-solutions page was left after a rewarded video. The sheet then
    // opens at once, and the parts handled below are put in their final state without a sequence.
    if (!dialogContext || !dialogContext->IsShowGameCenter) {
        PlayOpenAnimm();
        return;
    }
    if (starArea) starArea->SetStarCount(dialogContext->Star);
    OnHintClicked3();
    Show(uploadVideoContainer, false);
    // A null sequence makes the button take its resting place directly.
    AddChallengeEntryAnim(nullptr);
    if (IsWin() && willAddCoins() > 0 && Level() >= doubleStartLevel) SetScale(successAdBtnContainer, 1.0f);
}

// Builds one sequence for the whole entrance. The slides start together near time 0; what is
// appended after them, such as offers and stars, follows in turn. When it completes, the coins
// fly, and after them the offer starts to pulse.
void LevelResultDialog::PlayOpenAnimm() {
    engine::Sequence s = engine::MakeSequence(gameObject().world());
    if (panelArea) {
        panelArea->color.a = 0.0f;
        s.Append(engine::TweenFade(*panelArea, 1.0f, FadeTime));
    }
    if (navBarTransform) s.Join(Slide(*navBarTransform, 400.0f, 0.0f, NavBarTime));
    if (IsWin()) {
        if (rewardContainer) {
            s.Join(Slide(*rewardContainer, Height(rewardContainer) + OffScreen, RewardY, SlideTime).SetEase(Ease::OutBack));
        }
        if (successButtonsContainer) {
            s.Insert(0.0, Slide(*successButtonsContainer, Height(successButtonsContainer) - OffScreen, ButtonsY, SlideTime)
                              .SetEase(Ease::OutBack));
        }
        if (coinCountTransform) {
            s.Insert(0.0, Slide(*coinCountTransform, Height(coinCountTransform) + OffScreen, 0.0f, SlideTime).SetEase(Ease::OutBack));
        }
        AddShareVideoAnim(s);
        AddHintAnim(s);
        // The longest slides take 0.4 seconds, so with this pause the first pop starts at about
        // 0.5.
        s.AppendInterval(0.1);
        // The pop is the only thing that makes the offer visible on this path, so an offer without
        // coins to multiply stays at scale 0.
        if (willAddCoins() > 0 && Level() >= doubleStartLevel && Shown(successAdBtnContainer)) {
            s.Append(engine::TweenScale(successAdBtnContainer->transform(), 1.0f, PopTime).SetEase(Ease::OutBack));
        }
        AddRemoveAdBtnAnim(s);
        if (starArea) {
            starArea->SetStarCount(dialogContext->Star);
            // The sound is tied to the start of the star animation, which is joined to it; the
            // confetti waits for that animation's own callback.
            s.AppendCallback([] { SoundHelper::FullStars(); });
            s.Join(starArea->PlayAppearAnimation([this] { ShowConfettiAnim(); }));
        }
    } else {
        if (failRewardContainer) {
            s.Join(Slide(*failRewardContainer, Height(failRewardContainer) + OffScreen, RewardY, SlideTime).SetEase(Ease::OutBack));
        }
        if (failButtonsContainer) {
            s.Insert(0.0, Slide(*failButtonsContainer, Height(successButtonsContainer) - OffScreen, ButtonsY, SlideTime)
                              .SetEase(Ease::OutBack));
        }
        AddShareVideoAnim(s);
        AddHintAnim(s);
        if (Level() >= doubleStartLevel && Shown(failWatchVideoBtn)) {
            // The inner sequence holds the pop back by 0.2 seconds without moving the other parts.
            engine::Sequence pop = engine::MakeSequence(gameObject().world());
            pop.Insert(0.2, engine::TweenScale(failWatchVideoBtn->transform(), 1.0f, PopTime).SetEase(Ease::OutBack));
            s.Append(pop);
        }
        AddRemoveAdBtnAnim(s);
    }
    // With coins to pay, the pulse waits for their flight. Otherwise a second passes first, and on
    // a win without new coins only the remove-ads button can pulse, as failWatchVideoBtn was
    // hidden.
    if (willAddCoins() > 0) {
        s.OnComplete([this] { AddCoins(willAddCoins(), [this] { PulseOfferButton(); }); });
    } else {
        s.AppendInterval(1.0);
        s.OnComplete([this] {
            if (Shown(failWatchVideoBtn)) {
                PlayAdButtonAnim(failWatchVideoBtn.get());
            } else if (Shown(removeAdButton)) {
                PlayAdButtonAnim(removeAdButton.get());
            }
        });
    }
    s.SetUpdate(true);
    // Kept for WillClose, which kills it so that the completion callback cannot start coins on a
    // closed page.
    openAnim_ = s;
}

// The upload row and the challenge button exclude each other: a recorded win shows the row, an
// unrecorded win may show the challenge button, and a loss shows neither.
void LevelResultDialog::AddShareVideoAnim(engine::Sequence& s) {
    const bool recorded = dialogContext && dialogContext->IsVideoRecorded;
    if (recorded) {
        Show(challengeButton, false);
        Show(uploadVideoContainer, IsWin());
        auto* rect = uploadVideoContainer ? uploadVideoContainer->GetComponent<engine::RectTransform>() : nullptr;
        if (IsWin() && rect) s.Insert(0.0, Slide(*rect, rect->rect().height - OffScreen, UploadY, SlideTime));
        return;
    }
    Show(uploadVideoContainer, false);
    if (IsWin()) {
        AddChallengeEntryAnim(&s);
    } else {
        Show(challengeButton, false);
    }
}

void LevelResultDialog::AddChallengeEntryAnim(engine::Sequence* s) {
    if (!UserStrategy::ShouldShowChallengeModeGuide()) {
        Show(challengeButton, false);
        return;
    }
    Show(challengeButton, true);
    auto* rect = challengeButton ? challengeButton->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // DoOpenAction passes no sequence, so the button is set down where the slide would have ended.
    if (!s) {
        rect->anchoredPosition.y = ChallengeY;
        return;
    }
    // The start is reckoned from the upload row's height: at a height of 200 the button rises from
    // 200 - 1800 = -1600 to 220.
    s->Insert(0.0, Slide(*rect, Height(uploadVideoContainer) - OffScreen, ChallengeY, SlideTime));
}

void LevelResultDialog::AddHintAnim(engine::Sequence& s) {
    for (const auto& button : {hintButton, gameCenterButton}) {
        // SetHintStatus has already settled which of the two buttons shows; a hidden one is left
        // out of the sequence. At a height of 120 the visible one drops from 1920 to 520.
        auto* rect = button && Shown(button) ? button->GetComponent<engine::RectTransform>() : nullptr;
        if (rect) s.Insert(0.0, Slide(*rect, rect->rect().height + OffScreen, HintY, HintSlideTime).SetEase(Ease::OutBack));
    }
    auto* notice = hintNotice && hintNotice->activeSelf() ? hintNotice->GetComponent<engine::RectTransform>() : nullptr;
    if (notice) s.Insert(0.0, Slide(*notice, notice->rect().height + OffScreen, HintNoticeY, HintSlideTime).SetEase(Ease::OutBack));
}

void LevelResultDialog::AddRemoveAdBtnAnim(engine::Sequence& s) {
    if (Shown(removeAdButton)) s.Append(engine::TweenScale(removeAdButton->transform(), 1.0f, PopTime).SetEase(Ease::OutBack));
}

void LevelResultDialog::ShowConfettiAnim() {
    // The star animation calls this for any result, so the test for three stars has to be made
    // here.
    if (!systemConfetti || !dialogContext || dialogContext->Star != 3) return;
    systemConfetti->gameObject().SetActive(true);
    systemConfetti->Play();
}

// Pulses the first offer the player can really see, in the order of the list. The test covers the
// parents too: when remove-ads has replaced the video, watchVideoBtn may be active inside its
// hidden container and must not take the pulse.
void LevelResultDialog::PulseOfferButton() {
    for (const auto& button : {watchVideoBtn, successChapterBoxBtn, removeAdButton}) {
        if (button && button->gameObject().activeInHierarchy()) {
            PlayAdButtonAnim(button.get());
            return;
        }
    }
}

// One pulse exists at a time, so the old one is stopped first. Two beats and their pauses make a
// round of 0.4 + 0.1 + 0.4 + 0.5 = 1.4 seconds, repeated until StopVideoButtonAnim or a new pulse.
void LevelResultDialog::PlayAdButtonAnim(engine::Button* button) {
    if (Level() < doubleStartLevel) return;
    StopVideoButtonAnim();
    if (!button) return;
    engine::Transform& t = button->transform();
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    videoBtnAnim = engine::MakeSequence(gameObject().world());
    videoBtnAnim.Append(engine::TweenScale(t, 1.15f, 0.2))
        .Append(engine::TweenScale(t, 1.0f, 0.2))
        .AppendInterval(0.1)
        .Append(engine::TweenScale(t, 1.15f, 0.2))
        .Append(engine::TweenScale(t, 1.0f, 0.2))
        .AppendInterval(0.5);
    videoBtnAnim.SetLoops(-1).SetUpdate(true);
}

// ---- Coins

void LevelResultDialog::AddCoins(int coins, std::function<void()> then) {
    // Only starts the flight; the amount must have been granted to rewards before. Without
    // coinImage the flight gets no source object.
    const engine::GameObject* source = coinImage ? &coinImage->gameObject() : nullptr;
    engine::Sequence flight = rewards.Fly(CoinFlight::ResultPage, source, coinAnimContainer.get(),
                                          target ? &target->transform() : nullptr, coins);
    // The follow-up runs one second into the flight and is dropped when there is no flight.
    if (flight && then) flight.InsertCallback(CallbackAt, std::move(then));
}

// ---- The rewarded video

void LevelResultDialog::OnDoubleBtnClicked() {
    // One request per page, however often the button is pressed. The flag also keeps a later load
    // event from enabling the button again.
    if (isDoubleButtonClicked) return;
    isDoubleButtonClicked = true;
    SoundHelper::Button();
    VideoController::Instance().TryLookVideo(VideoController::doubleAd);
    StopVideoButtonAnim();
    analytics::Report(Tag, "click_video_btn", WinFlag());
    analytics::Track("result", "double");
}

void LevelResultDialog::OnBoxAdClicked() {
    SoundHelper::Button();
    // Asked again on the click, because time has passed since SetWinAdButtonStatus found the video
    // loaded.
    if (AppHintRewardAd::Double().IsLoadedWhenShow()) {
        VideoController::Instance().TryLookVideo(VideoController::doubleAd);
    } else if (Reg::PlatformAPI) {
        Reg::PlatformAPI->ShowToastAndroid("Ads Not Ready!");
    }
    analytics::Report(Tag, "click_lucky_btn");
    analytics::Track("result", "clklucky");
}

void LevelResultDialog::DoubleVideoLoadHandler(AppEvent<>& /*evt*/) {
    analytics::Report(Tag, "ad_filled");
    // A video that loads late enables the waiting button, but not after a click or a reward, nor
    // on a page that offers the spin instead.
    if (!isDoubleButtonClicked && !isDoubleRewarded && !isShowLuckySpin) UpdateDoubleVideoState(true);
}

void LevelResultDialog::DoubleVideoRewardedHandler(AppEvent<>& /*evt*/) {
    // Set in the spin case too, as the closed handler needs it to tell a watched video from one
    // broken off.
    isDoubleRewarded = true;
    if (!isShowLuckySpin) {
        // Added to what is still shown as won, so that coins of a flight not yet credited stay.
        const int reward = IsWin() ? multipleRewardedCoins : failedCoins;
        SetInteractable(IsWin() ? watchVideoBtn : failWatchVideoBtn, false);
        // Granted on top of the star coins: after a win of 30 at a factor of 5, another 150 are
        // added, 180 in all. The flight then shows only the 150.
        rewards.Grant(reward);
        AddCoins(reward);
    }
    analytics::Report(Tag, "ad_reward", WinFlag());
}

// Settles the offer when the video has gone, and relies on the rewarded event having come first.
// In the spin case the offers disappear and the spin opens only after a reward. Otherwise a used
// offer is hidden, while one broken off stays visible but disabled.
void LevelResultDialog::DoubleVideoClosedHandler(AppEvent<>& /*evt*/) {
    if (isShowLuckySpin && successChapterBoxBtn) {
        Show(watchVideoBtn, false);
        Show(failWatchVideoBtn, false);
        Show(successChapterBoxBtn, false);
        if (isDoubleRewarded) ShowLuckySpin();
        return;
    }
    if (!watchVideoBtn) return;
    if (isDoubleRewarded) {
        Show(watchVideoBtn, false);
        Show(failWatchVideoBtn, false);
    } else {
        SetInteractable(watchVideoBtn, false);
        SetInteractable(failWatchVideoBtn, false);
    }
}

void LevelResultDialog::ShowLuckySpin() {
    auto context = std::make_shared<LuckySpinDialogContext>(Tag);
    context->coin = initCoins;
    // The callback belongs to the spin dialog's context and may run after this page has gone, so
    // it holds a Ref and tests it instead of using this.
    engine::Ref<LevelResultDialog> self(this);
    context->Callback = [self](int coins) {
        if (!self || coins <= 0) return;
        self->rewards.Grant(coins);
        self->AddCoins(coins);
    };
    DialogManager::Instance().ShowDialog(DialogType::LuckySpinDialog, context, DialogShowOption::STACK);
}

// ---- Navigation and the other buttons

void LevelResultDialog::OnNextLevelClicked() {
    // Leads to the next level if it is available. If not, it names the stars the first locked
    // chapter needs, and when no chapter is locked it tells the player that everything is cleared.
    // In these last two cases the page stays open.
    const int next = Level() + 1;
    if (GameRecord::IsAvailble(next)) {
        SoundHelper::SceneTransition();
        CloseImmediate();
        SceneNavigator::GotoLevel(next, TransitionType::Flash);
    } else {
        SoundHelper::Button();
        if (const ChapterInfo* locked = GameRecord::GetFirstLockedChapterInfo()) {
            auto context = std::make_shared<UnlockTipDialogContext>("winpage");
            context->RequiredStars = locked->LowestStarOfOpening;
            context->Chapter = locked->ID;
            DialogManager::Instance().ShowDialog(DialogType::UnlockTipDialog, context, DialogShowOption::STACK);
        } else if (Reg::PlatformAPI) {
            Reg::PlatformAPI->ShowToastAndroid("All Levels Cleared");
        }
    }
    analytics::Track("result", "next");
}

void LevelResultDialog::OnRestartClicked() {
    // WillClose closes rewards, so this state doubles as the sign that the page is on its way out
    // and a second press is ignored.
    if (rewards.closed()) return;  // already leaving
    // The level and the flag are copied before CloseImmediate, so nothing below it depends on the
    // page's own state.
    const int level = Level();
    const std::string flag = WinFlag();
    SoundHelper::SceneTransition();
    CloseImmediate();
    SceneNavigator::GotoLevel(level, TransitionType::Flash);
    UserStrategy::RecordCurLevelFailureTimes(true);
    UserStrategy::RecordRetryTimesBefore20();
    analytics::Report("winpage", "clk_replay", flag);
    analytics::Track("result", "replay");
}

void LevelResultDialog::OnLevelListClicked() {
    if (rewards.closed()) return;  // already leaving
    // Taken before closing, for the same reason as in OnRestartClicked.
    const std::string flag = WinFlag();
    SoundHelper::Button();
    CloseImmediate();
    SceneNavigator::GoBack(TransitionType::Flash);
    analytics::Report("winpage", "clk_levels", flag);
}

void LevelResultDialog::OnChallengeClicked() {
    auto context = std::make_shared<PromptDialogContext>(IsWin() ? "level_success" : "level_failed");
    context->Title = "CHALLENGE";
    context->Message = "Challenge mode unlocked!\nGive it a try!";
    // The prompt may outlive this page, hence a Ref that is tested before the page is closed.
    engine::Ref<LevelResultDialog> self(this);
    context->Callback = [self](bool confirmed) {
        if (!confirmed) return;
        // Has to come before the call below, which reads the current round from the record.
        ChallengeRecord::Reset(1);
        // A run that cannot start leaves the page where it is.
        if (!SceneNavigator::GotoChallengeLevel(ChallengeRecord::CurrentRound(), TransitionType::Flash)) return;
        Reg::challengeContinueNum = 0;
        SoundHelper::SceneTransition();
        if (self) self->CloseImmediate();
    };
    DialogManager::Instance().ShowDialog(DialogType::PromptDialog, context, DialogShowOption::STACK);
    // Marked as soon as the prompt is requested, whatever the player then answers.
    ChallengeRecord::SetGuideShown(true);
}

// Opens the platform's solution sheet for this result, or does nothing without a platform or a
// context. The screenshot is looked up by the real level id, while the sheet is given the level
// order. The ink figure loses its fraction: 12.9 is passed as "12".
void LevelResultDialog::ShowSheet() {
    if (!Reg::PlatformAPI || !dialogContext) return;
    const int levelId = GameRecord::GetRealLevelId(Level());
    Reg::PlatformAPI->ShowGameCenter(true, Level(), Reg::isWin, ImageUtil::GetScreenshotFilePath(Reg::isWin, levelId),
                                     ImageUtil::GetVideoFilePath(),
                                     std::to_string(static_cast<int>(dialogContext->InkVolumeUsed)));
}

void LevelResultDialog::OnHintClicked() {
    SoundHelper::Button();
    // A balance of exactly SheetCoins is enough. The check is needed because SubCoin does not
    // refuse an overdraft but stops at 0.
    if (CurrencyManager::CoinCount() >= SheetCoins) {
        CurrencyManager::SubCoin(SheetCoins);
        ShowSheet();
    } else if (Reg::PlatformAPI) {
        Reg::PlatformAPI->ShowToastAndroid("Not Enough Coins");
    }
    // Stored even when the coins did not suffice: the notice only points out the button, and the
    // player has now found it.
    CPlayerPrefs::SetBool(PrefKeys::FINISH_PAGE_CLICKED_HINT, true);
    Show(hintNotice, false);
    analytics::Report(Tag, "click_hint", WinFlag());
}

// Opens the sheet without taking coins. DoOpenAction calls it as well, so the sound and the report
// also occur when the sheet opens by itself.
void LevelResultDialog::OnHintClicked3() {
    SoundHelper::Button();
    ShowSheet();
    analytics::Report(Tag, "click_hint3", WinFlag());
}

void LevelResultDialog::OnRemoveAdClicked() {
    SoundHelper::Button();
    // The outcome does not come back from this call but as a payment event, handled by the two
    // methods below.
    PaymentController::GotoPayment(RemoveAdsSku, Tag);
    analytics::Report(Tag, "removead_click");
}

void LevelResultDialog::OnPaySuccessHandler(AppEvent<std::string>& evt) {
    // Purchases of other products raise the same event, so the identifier has to be compared.
    if (evt.Data == RemoveAdsSku) Show(removeAdButton, false);
}

void LevelResultDialog::OnPayFailedHandler(AppEvent<std::string>& evt) {
    if (evt.Data == RemoveAdsSku && Reg::PlatformAPI) Reg::PlatformAPI->ShowToastAndroid("Pay Failed");
}

void LevelResultDialog::OnUploadClicked() {
    SoundHelper::Button();
    if (!Reg::PlatformAPI || !dialogContext) return;
    Reg::PlatformAPI->UploadVideo(ImageUtil::GetVideoFilePath(), Level(), Reg::isWin,
                                  std::to_string(static_cast<int>(dialogContext->InkVolumeUsed)),
                                  std::to_string(dialogContext->Star));
}

void LevelResultDialog::OnPlayVideoClicked() {
    if (Reg::PlatformAPI) Reg::PlatformAPI->PlayVideo(ImageUtil::GetVideoFilePath());
}

// Hiding the row after a successful upload also takes away the means to send the same video again.
void LevelResultDialog::UploadVideoSuccess(AppEvent<>& /*evt*/) { Show(uploadVideoContainer, false); }

// ---- Closing

void LevelResultDialog::WillClose() {
    // The animations go first, as their callbacks use this page. Closing rewards then makes the
    // replay and level list handlers ignore late presses.
    openAnim_.Kill();
    isShowLuckySpin = false;
    StopVideoButtonAnim();
    buttons_.UnwireAll();
    Subscribe(false);
    rewards.Close();
    DialogBase::WillClose();
    // Comes last because the play, upload and sheet calls hand out this file's path while the page
    // is open.
    if (Reg::PlatformAPI) Reg::PlatformAPI->DeleteSharedVideoFile(ImageUtil::GetVideoFilePath());
}

void LevelResultDialog::OnDestroy() {
    // Covers a page destroyed without having been closed. After a normal close this repeats what
    // WillClose did, so rewards.Close has to bear a second call.
    Subscribe(false);
    rewards.Close();
    DialogBase::OnDestroy();
}

}  // namespace tamblin
