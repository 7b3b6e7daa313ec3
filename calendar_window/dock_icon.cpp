// The Dock icon (the taskbar icon elsewhere): the month as the window shows
// it, or today's date, day or weekday in large type, over the background
// colour, with the emblem in the bottom-right corner. A date face is drawn
// anew each time; so is the month face, but for a change within the month,
// such as a new day, which draws only the texts that changed (and what lies
// near them) again, to the very same pixels.
#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <string>
#include <vector>

#include "app.h"
#include "date.h"
#include "dock_item.h"
#include "graphics.h"
#include "module1.h"
#include "picture.h"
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

// A text of the month face as drawn: all that decides its pixels. Bold,
// alignment and the label's own size are not copied.
struct FaceText {
  std::string text, font;
  float size;
  rt::Color color;
  bool underline;
  double x, y;  // the baseline's start
  bool operator==(const FaceText&) const = default;
};

FaceText FaceTextOf(const rt::Label& label) {
  return {label.Text(),
          label.TextFont(),
          static_cast<float>(double(label.TextSize()) * kMonthScale),
          label.TextColor(),
          label.Underline(),
          double(label.Left()) * kMonthScale,
          double(label.Top()) * kMonthScale};
}

// Draws `t` into a picture whose top left is the Dock picture's (dx, dy).
void DrawFaceText(rt::Graphics& g, const FaceText& t, Int64 dx, Int64 dy) {
  g.TextFont(t.font);
  g.TextSize(t.size);
  g.ForeColor(t.color);
  g.Underline(t.underline);
  g.DrawString(t.text, t.x - double(dx), t.y - double(dy));
}

// A rectangle of the Dock picture, right and bottom exclusive.
struct Area {
  Int64 left, top, right, bottom;
  Int64 Width() const { return right - left; }
  Int64 Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Meets(const Area& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

constexpr Area kEmblemArea{kDock - kEmblem, kDock - kEmblem, kDock, kDock};

// Where a text's ink may reach: its glyphs and underline as the runtime
// measures them in the text's font. The month face has a few dozen texts;
// each is measured once, at the baseline's start (0, 0), and moved to its
// place.
Area InkArea(const FaceText& t) {
  struct Key {
    std::string text, font;
    float size;
    bool underline;
    auto operator<=>(const Key&) const = default;
  };
  static std::map<Key, rt::Graphics::Box> measured;
  if (measured.size() > 512) measured.clear();  // texts come and go with the years
  const auto [it, fresh] = measured.try_emplace(Key{t.text, t.font, t.size, t.underline});
  if (fresh) {
    static rt::Picture probe(1, 1);
    rt::Graphics& g = probe.Graphics();
    g.TextFont(t.font);
    g.TextSize(t.size);
    g.Underline(t.underline);
    it->second = g.TextInk(t.text, 0, 0);
  }
  const rt::Graphics::Box& ink = it->second;
  if (ink.right <= ink.left || ink.bottom <= ink.top) return {};
  return {Int64(std::floor(t.x)) + ink.left, Int64(std::floor(t.y)) + ink.top, Int64(std::ceil(t.x)) + ink.right,
          Int64(std::ceil(t.y)) + ink.bottom};
}

Area Covering(const Area& a, const Area& b) {
  if (a.Empty()) return b.Empty() ? Area{} : Covering(b, b);
  if (b.Empty()) return Covering(a, a);
  return {std::max<Int64>(0, std::min(a.left, b.left)), std::max<Int64>(0, std::min(a.top, b.top)),
          std::min(kDock, std::max(a.right, b.right)), std::min(kDock, std::max(a.bottom, b.bottom))};
}

}  // namespace

// The month face last drawn, as MyCanv and the Dock tile hold it.
struct Window1::DrawnFace {
  rt::Ref<rt::Picture> picture;
  rt::Color back;
  std::vector<FaceText> texts;
  std::vector<Area> inks;  // where each text's ink may reach
  Int64 updates;           // the Dock's count of shown drawings once it showed this one
};

void Window1::Draw_Dock() {
  DrawnFace now{nullptr, Module1::My_Col, {}, {}, 0};
  if (Module1::MyDock == 0) {
    for (rt::Label* label : MonthFaceLabels()) now.texts.push_back(FaceTextOf(*label));
    // An unchanged text's ink is where it was.
    const DrawnFace* last = drawn_face_.get();
    const bool alike = last && last->texts.size() == now.texts.size();
    for (std::size_t i = 0; i < now.texts.size(); ++i)
      now.inks.push_back(alike && last->texts[i] == now.texts[i] ? last->inks[i] : InkArea(now.texts[i]));
  }
  if (Module1::MyDock != 0 || !Redraw_Changed_Texts(now)) {
    drawn_face_ = nullptr;  // lets the last picture go before the new one is made
    MyCanv = std::make_shared<rt::Picture>(kDock, kDock, 32);
    Draw_Back();
    if (Module1::MyDock == 0)
      Draw_OneMonth();
    else
      Draw_Day();
    Draw_Icon1();
  }
  rt::DockItem& dock = App()->DockItem();
  dock.Graphics().DrawPicture(*MyCanv, 0, 0);
  dock.UpdateNow();
  now.picture = MyCanv;
  now.updates = dock.Updates();
  drawn_face_ = Module1::MyDock == 0 ? std::make_shared<DrawnFace>(std::move(now)) : nullptr;
}

// Each text that changed since the last month face is drawn again with all
// that may reach its area, in the whole drawing's order, over the background
// in a picture of that area, which then replaces the area: the pixels a whole
// drawing gives, since a pixel depends only on what is drawn over it. False,
// with nothing drawn, when the face must be drawn whole: there is none yet,
// the background changed or is not opaque (a part would then blend over the
// old), or so much changed (a new month) that drawing it whole costs less.
bool Window1::Redraw_Changed_Texts(const DrawnFace& now) {
  const DrawnFace* last = drawn_face_.get();
  const std::vector<FaceText>& texts = now.texts;
  rt::DockItem& dock = App()->DockItem();
  if (!last || !MyCanv || last->picture != MyCanv || last->updates != dock.Updates() || last->back != now.back ||
      rt::AlphaOf(now.back) != 0 || last->texts.size() != texts.size())
    return false;
  std::vector<Area> changed;
  Int64 pixels = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i] == last->texts[i]) continue;
    const Area area = Covering(last->inks[i], now.inks[i]);
    if (area.Empty()) continue;
    changed.push_back(area);
    pixels += area.Width() * area.Height();
  }
  if (pixels > kDock * kDock / 4) return false;
  // The Dock tile holds the last face too: MyCanv was drawn into it whole and
  // nothing else draws there. With MyCanv's hold let go, the parts go into the
  // tile's pixels in place, and MyCanv takes them back: no megabyte is copied.
  drawn_face_ = nullptr;
  MyCanv = nullptr;
  for (const Area& area : changed) {
    rt::Picture part(area.Width(), area.Height(), 32);
    rt::Graphics& g = part.Graphics();
    g.ForeColor(now.back);
    g.FillRect(0, 0, area.Width(), area.Height());
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (now.inks[i].Meets(area)) DrawFaceText(g, texts[i], area.left, area.top);
    if (kEmblemArea.Meets(area))
      g.DrawPicture(Tarv3(), kEmblemArea.left - area.left, kEmblemArea.top - area.top, kEmblem, kEmblem, 0, 0,
                    kEmblem, kEmblem);
    dock.Graphics().DrawPicture(part, area.left, area.top);
  }
  MyCanv = rt::Picture::_Copy(dock.Tile());
  return true;
}

void Window1::Draw_Back() {
  MyCanv->Graphics().ForeColor(Module1::My_Col);
  MyCanv->Graphics().FillRect(0, 0, kDock, kDock);
}

std::vector<rt::Label*> Window1::MonthFaceLabels() {
  std::vector<rt::Label*> labels;
  for (const auto& label : {NenTxt(), TukTxt(), YearTxt(), Sun(), Mon(), Tue(), Wed(), Thu(), Fri(), Sat()})
    labels.push_back(label.get());
  for (Int64 i = 1; i <= 42; ++i) labels.push_back(D[i].get());
  return labels;
}

void Window1::Draw_OneMonth() {
  for (rt::Label* label : MonthFaceLabels()) Draw_Text(*label);
}

void Window1::Draw_Text(rt::Label& label) { DrawFaceText(MyCanv->Graphics(), FaceTextOf(label), 0, 0); }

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
