#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/ServerListWindow.h"
#include "views/UguiListRow.h"
#include "views/UguiScrollArea.h"
#include "views/UguiVerticalTabBar.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class ScrollView;
class Server;
class UguiRichText;

// The server list: the column of group tabs with its panel and the servers
// of the chosen group, each a framed row with its name, status and tag.
class UguiServerListView : public UguiWindowView<ServerListWindow> {
 public:
  static constexpr int32_t TabPanelImage = -11;
  static constexpr int32_t SelectedFill = -14;
  static constexpr int32_t RowFill = -13;
  static constexpr int32_t NameX = 15;
  static constexpr int32_t TagInset = 10;
  // The colours of the tags "LẦN TRƯỚC", "NEW" and "HOT".
  static constexpr auto& TagColors = ServerListWindow::TagColors;

  struct ServerRow : UguiListRow {
    ServerRow(Node* content, int32_t index);
    UguiRichText* Tag = nullptr;
    std::u16string NameSource;
    std::u16string StatusSource;
    bool NameShown = false;
    std::u16string TagSource;
    const std::vector<std::u16string>* TagCaptions = nullptr;
    int32_t TagIndex = -1;
    bool TagKnown = false;
  };

  std::string ViewName() const override { return "Nuvero Server List"; }
  void BuildContent(Node* content) override;
  void RefreshFrame(ServerListWindow& window) override;
  void RefreshContent(ServerListWindow& window) override;

  static bool IntersectsViewport(const ScrollView& view, int32_t rowTop, int32_t rowHeight);
  // The tag index of the server, looked up again only when its tag text or
  // the tag captions changed.
  static int32_t TagIndexOf(ServerRow& row, const Server& server);
  static int32_t TagColor(int32_t index);
  void RefreshRow(ServerRow& row, const Server& server, const ScrollView& view, int32_t i);

  const std::vector<std::unique_ptr<ServerRow>>& Rows() const { return rows; }

 private:
  std::unique_ptr<UguiVerticalTabBar> groupTabs;
  std::unique_ptr<UguiScrollArea> serverArea;
  std::vector<std::unique_ptr<ServerRow>> rows;
};

}  // namespace Nuvero::Game
