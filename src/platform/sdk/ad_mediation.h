#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/base/math.h"

// The events of every SDK arrive on the main thread, in the input phase of a later frame than the call that caused
// them.
namespace penny {

/// Whether the player must be asked for consent.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct AdSdkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;

  /// At the bottom centre of the screen, hidden. Until then there is nothing to show or hide.
  virtual void Create(const std::string& adUnitId, Color background) = 0;
  virtual void SetVisible(bool visible) = 0;
};

/// Interstitials or rewarded videos. The game is paused while one is up, and a loaded ad can be shown once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  Event<> loaded;
  Event<> loadFailed;
  Event<> displayed;
  Event<> displayFailed;
  Event<> clicked;
  /// A rewarded video was watched to its end. It comes before `hidden`.
  Event<> rewardGranted;
  Event<> hidden;

  virtual void Load(const std::string& adUnitId) = 0;
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;
};

/// The plug-in that advertises the publisher's other games in a small rectangle.
class CrossPromotion {
 public:
  struct Placement {
    /// The top left corner, as a fraction of the screen from its top left.
    Vec2 corner;
    /// As a fraction of the screen.
    Vec2 size;
    /// Anticlockwise, about the corner.
    float degrees = 0;
  };

  virtual ~CrossPromotion() = default;

  virtual void Initialize() = 0;
  virtual void Show(const Placement& placement) = 0;
  virtual void Hide() = 0;
};

/// Values that the publisher can change without a new release.
class RemoteVariables {
 public:
  virtual ~RemoteVariables() = default;

  virtual void Load() = 0;
  /// Empty when none was delivered.
  virtual std::string Value(const std::string& name) const = 0;
};

/// The ad-mediation SDK: `Service<AdMediation>()`.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  /// Raised once.
  Event<AdSdkConfiguration> initialized;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual AdSdkConfiguration Configuration() const = 0;
  /// Whether ads may be personalised.
  virtual void SetUserConsent(bool consent) = 0;
  /// Opens a page that shows the state of the SDK.
  virtual void ShowMediationDebugger() = 0;

  virtual BannerAd& Banner() = 0;
  virtual FullScreenAd& Interstitial() = 0;
  virtual FullScreenAd& RewardedVideo() = 0;
  virtual RemoteVariables& Variables() = 0;
  /// Null on a platform that the plug-in does not support.
  virtual CrossPromotion* CrossPromo() = 0;
};

}  // namespace penny
