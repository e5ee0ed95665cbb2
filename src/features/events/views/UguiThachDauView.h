#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/ThachDau.h"
#include "features/events/views/UguiRankingRowPool.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiRankingDimmedButton;
class UguiRankingFillBatch;
class UguiRankingScaledText;
class UguiScrollArea;

// The challenge list on the table kit: the sunken panel, a card per visible player with the name
// line and the status, the thumb, the information and challenge buttons of the selected row (the
// challenge one faded when the row may not be challenged) and the loading text.
class UguiThachDauView : public UguiWindowView<Tabs::ThachDau> {
 public:
  static constexpr int32_t Margin = 6;
  static constexpr int32_t Border = 2;
  static constexpr int32_t PanelTopGap = 2;
  static constexpr const char16_t* LoadingText = u"Đang lấy dữ liệu...";

  class Row {
   public:
    static constexpr int32_t CardGap = 2;
    static constexpr int32_t NameY = 11;
    static constexpr int32_t StatusY = 26;
    static constexpr int32_t NameFontPercent = 110;

    Row(Node* parent, const std::string& name);
    Node* Root() const { return root; }
    UguiRankingFillBatch& Shapes() const { return *shapes; }
    UguiRankingScaledText& Name() const { return *name; }
    UguiRankingScaledText& Status() const { return *status; }
    void Refresh(const Tabs::ThachDau& window, int32_t index, int32_t y, int32_t width, bool selected);

   private:
    Node* root;
    UguiRankingFillBatch* shapes;
    UguiRankingScaledText* name;
    UguiRankingScaledText* status;
    // The window's read the row was drawn from.
    int32_t boundRead = -1;
    int32_t boundIndex = -1;
    int32_t boundWidth = 0;
    int32_t boundHeight = 0;
    bool boundSelected = false;
  };

  UguiThachDauView();
  ~UguiThachDauView() override;

  std::string ViewName() const override { return "Nuvero Thach Dau"; }
  UguiRankingFillBatch& Panel() const { return *panel; }
  UguiRankingFillBatch& Thumb() const { return *thumb; }
  UguiRankingScaledText& Status() const { return *status; }
  UguiRankingDimmedButton& InfoButton() const { return *infoButton; }
  UguiRankingDimmedButton& ChallengeButton() const { return *challengeButton; }
  UguiRankingRowPool<std::unique_ptr<Row>>& Rows() { return *rows; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(Tabs::ThachDau& window) override;
  void RefreshContent(Tabs::ThachDau& window) override;

 private:
  UguiRankingFillBatch* panel = nullptr;
  std::unique_ptr<UguiScrollArea> area;
  std::unique_ptr<UguiRankingRowPool<std::unique_ptr<Row>>> rows;
  UguiRankingFillBatch* thumb = nullptr;
  std::unique_ptr<UguiRankingDimmedButton> infoButton;
  std::unique_ptr<UguiRankingDimmedButton> challengeButton;
  UguiRankingScaledText* status = nullptr;
};

}  // namespace Nuvero::Game
