/*
 * Answers two map script event names with fixed content sent under command 122: the event picks
 * the timetable or the window, a DataWriter fills the body and ServerFrames::Plain makes the
 * frame. No state is kept, so equal events give equal frames.
 */
#include "testserver/ActivityBoard.h"

#include <string>

#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

std::u16string ActivityBoard::ScheduleText() {
  std::u16string text = u"# The sample world's week.\n#sT9=ignored, sT2 = Khu Rừng Chết\n";
  for (int day = 0; day <= 6; ++day) {
    const std::u16string d(1, static_cast<char16_t>(u'0' + day));
    text += d + u";sT0;18:00;18:45;-1;30\n";
    text += d + u";sT1;09:00;10:00;57;-1\n";
    text += d + u";sT1;19:00;20:00;57;-1\n";
    text += d + u";sT2;06:50;07:00;-1;99\n";
    // The name stands in the row itself here, and its backslash and n are two plain characters,
    // because a real line break would end the row.
    text += d + u";Săn sói\\nrừng;0:00;23:59:59;1;-1\n";
    // Days count from 0 for Monday, so 2 and 6 are Wednesday and Sunday.
    if (day == 2 || day == 6) text += d + u";sT5;17:00;17:30;-1;-2\n";
  }
  return text;
}

std::optional<std::vector<uint8_t>> ActivityBoard::EventFrame(const std::string& event) {
  Game::DataWriter body;
  if (event == "activityschedule") {
    body.WriteByte(ScheduleFunctionId);
    body.WriteUTF(ScheduleText());
    return ServerFrames::Plain(122, body.ToByteArray());
  }
  if (event != "activity") return std::nullopt;
  body.WriteByte(WindowFunctionId);
  body.WriteUTF(
      u"Chào mừng đến Làng Lá!\\nMỗi ngày có săn sói ở Rừng Lá cả ngày, Kiến Thức Nhẫn Giả lúc 18:00 và Cao "
      u"Thủ "
      u"Nhẫn Giả lúc 9:00 và 19:00.\\nChạm vào một hoạt động để tự tìm đường đến đó.");
  // Sent as one signed byte, so the number of entries must stay at 127 or below.
  body.WriteByte(HandbookEntries);
  for (int i = 0; i < HandbookEntries; ++i) {
    const std::u16string number = Game::TextUtils::FromUtf8(std::to_string(i + 1));
    body.WriteUTF(u"Cẩm nang " + number);
    body.WriteUTF(u"Hướng dẫn hoạt động " + number + u".\\nPhần thưởng nằm bên dưới.");
  }
  return ServerFrames::Plain(122, body.ToByteArray());
}

}  // namespace Nuvero::Tools
