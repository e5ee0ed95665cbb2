#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/BlockingQueue.h"
#include "core/XYEntity.h"
#include "data/CurrencyCodes.h"
#include "render/ResourceRequest.h"

namespace Nuvero::Game {

class GameImage;
class Graphics;
class Item;
class InfoPopup;
class ItemInfoPopup;
class MenuPopup;
class OptionList;
class Popup;
class TextPopup;
class TooltipPopup;
class TouchRegion;
class UiContainer;

// A point with a size: the base of world entities, interface components and
// the HUD pieces. Sizes are 16-bit like positions. It also carries the
// decorations every window paints, the openers of the shared popups and
// the background image loader.
class SizedEntity : public XYEntity {
 public:
  SizedEntity() = default;

  // Stores both, truncated to 16 bits.
  virtual void SetSize(int32_t newWidth, int32_t newHeight) {
    width = static_cast<int16_t>(newWidth);
    height = static_cast<int16_t>(newHeight);
  }

  // Makes (x, y) the drawing origin, whatever it was.
  virtual void TranslateTo(Graphics& g, int32_t x, int32_t y);

  int16_t width = 0;
  int16_t height = 0;
  // Window frame style; above 1 the window frame painter adds an inner panel.
  int32_t frameStyle = 0;
  // What the window frame painter last painted, mirrored by the retained window view.
  int32_t lastTitleAlign = 0;
  std::u16string lastTitle;
  bool lastHasFooter = false;

  // The background image loader. Requests go through two blocking queues: the
  // cache lookup on "Nuvero image load", then the download on "Nuvero image
  // download"; results are published on the main thread.
  using RequestPtr = std::shared_ptr<ResourceRequest>;
  using RequestQueue = BlockingQueue<RequestPtr>;

  static RequestQueue& pendingImageLoads;
  static RequestQueue& pendingImageDownloads;
  static std::atomic<bool> isDownloadingFullImages;

  // Any thread.
  static void RequestImage(RequestPtr request);
  // Starts both loader threads unless they run; every request starts them.
  static void StartLoaderThreads();
  static void LoadImageFromCache(const RequestPtr& request);
  static void DownloadImage(const RequestPtr& request);
  // True as soon as the game data is ready; false when the token is signalled
  // first. Polls every 200 ms.
  static bool WaitUntilDataReady();
  static bool WaitUntilDataReady(std::stop_token token);
  static void PublishLoadedImage(const RequestPtr& request, std::shared_ptr<GameImage> image);
  static void PublishLoadedImageFromMain(const RequestPtr& request, std::shared_ptr<GameImage> image);
  static void CompleteDownloadedImageOnMain(const RequestPtr& request,
                                            const std::optional<std::vector<uint8_t>>& data);
  static void StartFullImageDownload();

  // Map pictures: the mini-map's and the map window's.
  static std::string MapImageCacheKey(bool miniMap, int32_t mapId);
  static std::string MapImageRemotePath(bool miniMap, int32_t mapId);
  // Image server folder prefix: `imagePath`, else "img/zoom".
  static std::string ImageFolderPrefix();

  // Tests: stops the loader threads, waits for them and empties both queues;
  // the next request starts them again.
  static void ResetImageLoaderForTests();
  // Tests: no loader thread has work in hand and both queues are empty.
  static bool IsImageLoaderIdle();

  // ---- Painters -------------------------------------------------------------
  // The window frame with (x, y) as the absolute origin; the title in the
  // seagull font at alignment 0 (left) or 2 (centred), none otherwise.
  void PaintWindowFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, const std::u16string& title,
                        int32_t titleAlign, bool hasFooter);
  // Centred title, no footer; frame style 2 or more adds an inner panel.
  void PaintWindowFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, const std::u16string& title,
                        int32_t unusedTitleAlign);
  // A nine-part panel: fill, edges 20 thick and corners; negative ids are colour boxes.
  void PaintFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t fillImageId,
                  int32_t cornerImageId, int32_t edgeImageId, int32_t insetX, int32_t insetY);
  void PaintFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t fillImageId,
                  int32_t cornerImageId, int32_t edgeImageId) {
    PaintFrame(g, x, y, w, h, fillImageId, cornerImageId, edgeImageId, 3, 3);
  }
  // At the current origin; the origin, fill and colour arguments are not used.
  void PaintBorderedPanel(Graphics& g, int32_t originX, int32_t originY, int32_t w, int32_t h,
                          int32_t fillImageId, int32_t outerBorderColor, int32_t innerBorderColor);
  // The icon of a currency after the preceding text; types above 7 draw nothing.
  static void PaintCurrencyIcon(Graphics& g, int32_t x, int32_t y, const std::u16string& precedingText,
                                int8_t currencyType);
  // A 28 x 28 item slot: background, the item or the empty look, amount, lock, selection.
  static void PaintItemSlotImpl(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                                bool selected, bool unusedFlag, int32_t emptyIconId,
                                const std::u16string& emptyLabel);
  static void PaintItemSlot(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                            bool selected, int32_t emptyIconId);
  static void PaintItemSlot(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                            bool selected, const std::u16string& emptyLabel);
  static void PaintItemSlotAlt(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                               bool selected, const std::u16string& emptyLabel);
  static void PaintItemSlot(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                            bool selected);
  static void PaintItemSlotAlt(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                               bool selected);
  // The amount as a slot writes it: 2500K, 1200M, or in full below a million.
  static std::u16string FormatSlotAmount(int32_t amount);
  // A title centred on x with its top at y, relative to the drawing origin.
  static void PaintTitleText(Graphics& g, const std::u16string& title, int32_t x, int32_t y);

  // ---- Popup openers: each adds the popup to the parent and returns it ----------
  static std::shared_ptr<TextPopup> ShowTextPopup(const std::u16string& text, UiContainer* parent, int32_t x,
                                                  int32_t y, int32_t w);
  static std::shared_ptr<InfoPopup> ShowInfoPopup(const std::u16string& content, const std::u16string& title,
                                                  UiContainer* parent, int32_t x, int32_t y);
  static std::shared_ptr<TooltipPopup> ShowTooltip(const std::u16string& text, UiContainer* parent, int32_t x,
                                                   int32_t y, int32_t anchorWidth);
  static std::shared_ptr<MenuPopup> ShowPopupMenu(UiContainer* parent, int32_t x, int32_t y,
                                                  std::shared_ptr<OptionList> options);
  // The detail popup of an item in a slot of `slotSize` at (x, y): beside the slot, on its left
  // when the right has no room, inside the screen. Null for a null item.
  static std::shared_ptr<Popup> ShowItemInfo(UiContainer* parent, int32_t x, int32_t y, int32_t slotSize,
                                             std::shared_ptr<Item> item);
  // Places an item popup opened at (x, y) so beside a slot of `slotSize` (0: beside the point),
  // wraps it in the quick-action bar, adds the bar to the parent and makes it the parent's popup.
  static std::shared_ptr<Popup> ShowInQuickActionBar(const std::shared_ptr<ItemInfoPopup>& popup,
                                                     UiContainer* parent, int32_t x, int32_t y,
                                                     int32_t slotSize);
  // The same for the selected cell of the region's grid; null without a selected cell (a cell
  // past the grid's items counts as none, except for the unchecked form).
  static std::shared_ptr<Popup> ShowItemInfoForRegion(const TouchRegion& region, UiContainer* parent,
                                                      std::shared_ptr<Item> item);
  static std::shared_ptr<Popup> ShowItemInfoForRegionUnchecked(const TouchRegion& region, UiContainer* parent,
                                                               std::shared_ptr<Item> item);
  // Keeps a popup at the anchor (x) inside the screen. With keepLeftOfAnchor
  // a popup that had to move left goes wholly to the left of the anchor.
  static void PlaceOnScreen(SizedEntity& popup, const UiContainer* parent, int32_t x, int32_t anchorWidth,
                            bool keepLeftOfAnchor);

 private:
  // Never left of the screen, never below it: stores (px, py) so.
  static void KeepOnScreen(SizedEntity& popup, const UiContainer* parent, int32_t px, int32_t py);
  static std::shared_ptr<Popup> ShowItemInfoForCell(const TouchRegion& region, UiContainer* parent,
                                                    std::shared_ptr<Item> item, bool checkUpperBound);
  static bool IsPlaceholderPath(const std::string& remotePath);
  static std::optional<std::vector<uint8_t>> ReadLocalImageData(const std::string& remotePath);
  static std::optional<std::vector<uint8_t>> DownloadFromServer(const ResourceRequest& request);
  static void FinishWithoutImage(const RequestPtr& request);
  // Unlocks downloaded bytes, writes them to the request's cache key and decodes them.
  static std::shared_ptr<GameImage> StoreDownloaded(const RequestPtr& request,
                                                    const std::vector<uint8_t>& data);
  // Main thread: the map pictures' own endings, or the publication.
  static void DeliverOnMain(const RequestPtr& request, std::shared_ptr<GameImage> image);
};

}  // namespace Nuvero::Game
