// The Dock icon (the taskbar icon elsewhere): the month as the window shows
// it, or today's date, day or weekday in large type, over the background
// colour, with the emblem in the bottom-right corner. Drawn anew each time.
#include <string>

#include "app.h"
#include "date.h"
#include "dock_item.h"
#include "graphics.h"
#include "module1.h"
#include "pictures.h"
#include "today_text.h"
#include "window1.h"

namespace {

constexpr Int64 kDock = 512;        // the Dock picture, square
constexpr Int64 kDay = 128;         // the date faces' picture, drawn four times enlarged
constexpr double kMonthScale = 5;   // the month face: the window's labels five times enlarged
constexpr Int64 kEmblem = 128;      // the emblem's square, at (384, 384)

// A date face by style: its text, size and baseline start in the day picture.
struct DayFace {
  std::string text;
  float size;
  Int64 x, y;
};

DayFace FaceOf(Int64 style, const rt::Date& today) {
  const std::string m = rt::Str(today.Month()), n = rt::Str(today.Day());
  const std::string k = WeekdayKanji(today.DayOfWeek());
  switch (style) {
    case 1: return {m + "　月\r" + n + "　日\r(" + k + ")", 30, 30, 35};
    case 2: return {n, 86, n.size() == 2 ? 10 : 35, 90};
    default: return {k, 98, 18, 90};
  }
}

}  // namespace

void Window1::Draw_Dock() {
  MyCanv = std::make_shared<rt::Picture>(kDock, kDock, 32);
  Draw_Back();
  if (Module1::MyDock == 0)
    Draw_OneMonth();
  else
    Draw_Day();
  Draw_Icon1();
  rt::DockItem& dock = App()->DockItem();
  dock.Graphics().DrawPicture(*MyCanv, 0, 0);
  dock.UpdateNow();
}

void Window1::Draw_Back() {
  MyCanv->Graphics().ForeColor(Module1::My_Col);
  MyCanv->Graphics().FillRect(0, 0, kDock, kDock);
}

void Window1::Draw_OneMonth() {
  for (auto label : {NenTxt(), TukTxt(), YearTxt(), Sun(), Mon(), Tue(), Wed(), Thu(), Fri(), Sat()})
    Draw_Text(*label);
  for (Int64 i = 1; i <= 42; ++i) Draw_Text(*D[i]);
}

// Bold, alignment and the label's own size are not copied.
void Window1::Draw_Text(rt::Label& label) {
  rt::Graphics& g = MyCanv->Graphics();
  g.TextFont(label.TextFont());
  g.TextSize(static_cast<float>(double(label.TextSize()) * kMonthScale));
  g.ForeColor(label.TextColor());
  g.Underline(label.Underline());
  g.DrawString(label.Text(), double(label.Left()) * kMonthScale, double(label.Top()) * kMonthScale);
}

void Window1::Draw_Day() {
  rt::Picture p(kDay, kDay, 32);
  rt::Graphics& g = p.Graphics();
  g.ForeColor(Module1::My_Col);
  g.FillRect(0, 0, kDay, kDay);
  rt::Date today;
  g.TextFont("Osaka");
  // The colour of today's cell: red on Sundays and holidays, blue on Saturdays.
  g.ForeColor(D[Get_Week(today.Year(), today.Month(), 1) + today.Day() - 1]->TextColor());
  g.Bold(false);
  const DayFace face = FaceOf(Module1::MyDock, today);
  g.TextSize(face.size);
  g.DrawString(face.text, double(face.x), double(face.y));
  MyCanv->Graphics().DrawPicture(p, 0, 0, kDock, kDock, 0, 0, kDay, kDay);
}

void Window1::Draw_Icon1() {
  MyCanv->Graphics().DrawPicture(Tarv3(), kDock - kEmblem, kDock - kEmblem, kEmblem, kEmblem, 0, 0, kEmblem,
                                 kEmblem);
}
