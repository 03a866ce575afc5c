/*
 * Plays the ad network's part with cards and a strip made from templates, and posts each event to
 * one worker. An advert carries a Line, which holds its unit id, its handlers and a share of the
 * Core, so events still have a worker once the network object is gone. Load succeeds or fails by
 * the unit id and the failing steps; Show puts the advert on screen and reports the payment. The
 * record and the failing steps have no lock, so they belong to the calling thread and the worker's
 * jobs leave them alone.
 */
#include "sdk/local_ad_network.h"

#include <fmt/core.h>

#include <atomic>

#include "engine/core/callback.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/data/template.h"
#include "engine/render/screen.h"
#include "sdk/local_ad_card.h"

namespace Sdk {
namespace {

using Step = LocalAdNetwork::Step;

// In millionths of the currency unit: 1000 is 0.001 EUR.
constexpr std::int64_t kMicrosPerImpression = 1000;

const char* NameOf(AdFormat format) {
  // Indexed by the enum's value, so the names must keep the order of AdFormat.
  constexpr const char* kNames[] = {"banner", "interstitial", "rewarded", "rewarded-interstitial"};
  return kNames[static_cast<int>(format)];
}

// An advert's link to the network. A copy stays with a card for as long as that is on screen.
struct Line {
  // Has the network's thread call one of the advert's handlers.
  template <class Handler, class... Arguments>
  void Raise(Handler AdEvents::*event, Arguments... arguments) const {
    // The job copies the handler and the arguments, so it can run after the advert is destroyed.
    // An empty handler is skipped.
    core->events.Post(
        [handler = events.*event, arguments...] { Engine::CallIfSet(handler, arguments...); });
  }

  void Pay() const {
    Raise(&AdEvents::onPaid, AdValue{kMicrosPerImpression, "EUR", AdPrecision::Estimated,
                                     LocalAdNetwork::kAdapterName});
  }

  // Read afresh at each step, so SetFailing also affects adverts that already exist.
  bool Fails(Step step) const { return core->failing.contains(step); }

  std::shared_ptr<LocalAdNetwork::Core> core;
  AdFormat format;
  std::string unitId;
  AdEvents events;
};

// The part that banners and full-screen adverts share. `Interface` is the abstract class to
// implement, so BannerView's extra methods are left to Banner.
template <class Interface>
class LocalAd : public Interface {
 public:
  explicit LocalAd(Line line) : _line(std::move(line)) {}

  void Load(const AdRequest&) override {
    // Recorded before the checks, so failed loads are listed too.
    _line.core->record.loads.push_back({_line.format, _line.unitId});
    // This check comes first: an empty id reports "No unit id" even while the Load step is set to
    // fail.
    if (_line.unitId.empty()) return _line.Raise(&AdEvents::onFailedToLoad, "No unit id");
    if (_line.Fails(Step::Load)) return _line.Raise(&AdEvents::onFailedToLoad, "No fill");
    // Posted ahead of `onLoaded`, so that the handler can find the advert loaded. The job shares
    // the flag instead of holding `this`, which may be gone by then.
    _line.core->events.Post([isLoaded = _isLoaded] { *isLoaded = true; });
    _line.Raise(&AdEvents::onLoaded);
  }

  bool IsLoaded() const override { return *_isLoaded; }

  std::string ToString() const override {
    return fmt::format("local {} '{}'", NameOf(_line.format), _line.unitId);
  }

 protected:
  Line _line;
  // Atomic because the worker sets it while the main loop reads it.
  std::shared_ptr<std::atomic<bool>> _isLoaded = std::make_shared<std::atomic<bool>>(false);
};

class FullScreenAd : public LocalAd<Ad> {
 public:
  using LocalAd::LocalAd;

  void Show() override {
    // The exchange stands first so that every attempt uses up the load, even one that then fails;
    // another Show needs another Load. A second card is refused because it would save a time scale
    // of 0 and, if closed last, leave the game frozen.
    if (!_isLoaded->exchange(false) || _line.Fails(Step::Show) ||
        Engine::FindActiveComponent<LocalAdCard>()) {
      return _line.Raise(&AdEvents::onFailedToShow, "The advert cannot be shown");
    }
    // Rewarded and RewardedInterstitial both count as rewarded here.
    const bool isRewarded = _line.format != AdFormat::Interstitial;
    const auto card = Engine::Instantiate(Engine::Template::Find(LocalAdNetwork::kCardTemplate));
    card->GetComponent<LocalAdCard>()->Open(
        isRewarded,
        [line = _line, isRewarded] {
          if (isRewarded && !line.Fails(Step::Reward)) line.Raise(&AdEvents::onRewardEarned);
        },
        [line = _line] { line.Raise(&AdEvents::onClosed); });
    _line.Raise(&AdEvents::onOpening);
    _line.Pay();
  }
};

// It has one size, whatever is asked for: the slim strip for which every screen leaves room.
class Banner : public LocalAd<BannerView> {
 public:
  Banner(Line line, AdPosition position)
      : LocalAd(std::move(line)),
        _view(Engine::Instantiate(Engine::Template::Find(LocalAdNetwork::kBannerTemplate))),
        _strip(_view->Child(0)) {
    // The strip must survive a change of scene, which leaves its removal to the destructor. It
    // starts hidden until Show.
    _view->KeepAcrossScenes();
    _view->Hide();
    // Both anchors and the pivot share one point, (0.5, 1) at the top or (0.5, 0) at the bottom,
    // so the strip is centred, keeps its own size and lies inward from the edge.
    const Engine::Vec2 edge{0.5f, position == AdPosition::Top ? 1 : 0};
    _strip->rect().SetAnchorMin(edge);
    _strip->rect().SetAnchorMax(edge);
    _strip->rect().SetPivot(edge);
  }

  ~Banner() override {
    if (_view) _view->Destroy();
  }

  void Load(const AdRequest& request) override {
    LocalAd::Load(request);
    // Repeats the base class's conditions to know the outcome at once, whereas IsLoaded turns true
    // only when the worker gets there.
    _isFilled = !_line.unitId.empty() && !_line.Fails(Step::Load);
  }

  void Show() override {
    if (!_isFilled) return;
    _view->Show();
    // The exchange returns the old value, so a banner pays once in its life, however often it is
    // hidden, shown or loaded again.
    if (!std::exchange(_hasPaid, true)) _line.Pay();
  }

  void Hide() override { _view->Hide(); }

  float HeightInPixels() const override {
    // Converts canvas units to pixels: a strip 50 units high at 2 pixels a unit gives 100.
    return _strip->rect().Size().y * Engine::Screen::PixelsPerCanvasUnit();
  }

 private:
  Engine::Ref<Engine::SceneObject> _view;
  Engine::Ref<Engine::SceneObject> _strip;
  bool _isFilled = false;
  bool _hasPaid = false;
};

}  // namespace

std::string LocalAdNetwork::TestAppId(AdPlatform platform) const {
  return platform == AdPlatform::Android ? "test-android" : "test-ios";
}

std::string LocalAdNetwork::TestUnitId(AdFormat format, AdPlatform platform) const {
  // For example, "test-android/rewarded".
  return TestAppId(platform) + "/" + NameOf(format);
}

void LocalAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
  _core->record.configuration = configuration;
}

void LocalAdNetwork::Initialize(InitializationCallback onComplete) {
  _core->record.isInitialized = true;
  // A failing Initialize still calls back, with the adapter marked as not ready. The outcome is
  // fixed here, on the calling thread, not in the job.
  const AdapterStatus adapter{kAdapterName, !_core->failing.contains(Step::Initialize)};
  _core->events.Post([onComplete = std::move(onComplete), adapter] { onComplete({adapter}); });
}

std::unique_ptr<BannerView> LocalAdNetwork::CreateBanner(std::string unitId, AdSize size,
                                                         AdPosition position, AdEvents events) {
  // The size is only noted for the record; the strip does not change with it.
  _core->record.bannerSize = size;
  return std::make_unique<Banner>(
      Line{_core, AdFormat::Banner, std::move(unitId), std::move(events)}, position);
}

std::unique_ptr<Ad> LocalAdNetwork::CreateFullScreenAd(AdFormat format, std::string unitId,
                                                       AdEvents events) {
  return std::make_unique<FullScreenAd>(Line{_core, format, std::move(unitId), std::move(events)});
}

void LocalAdNetwork::SetFailing(Step step, bool isFailing) {
  if (isFailing) {
    _core->failing.insert(step);
  } else {
    _core->failing.erase(step);
  }
}

}  // namespace Sdk
