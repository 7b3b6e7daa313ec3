/*
 * Loads each named picture from the application's files the first time its accessor is called,
 * then keeps it in one map for the whole run, so later calls return the same reference. A load
 * that fails leaves a nil entry, which the next call tries again. ForgetPicturesForTests empties
 * the map, so the next access loads afresh.
 */
#include "pictures.h"

#include <map>
#include <string>

namespace {

// The pictures are the run's, not a window's: one held reference each.
std::map<std::string, rt::Ref<rt::Picture>>& HeldPictures() {
  static std::map<std::string, rt::Ref<rt::Picture>> held;
  return held;
}

rt::Ref<rt::Picture> Held(const std::string& name) {
  // operator[] inserts a nil entry for a name it has not seen, so the check below covers both
  // first use and an earlier failed load.
  rt::Ref<rt::Picture>& picture = HeldPictures()[name];
  if (!picture) picture = rt::Picture::_OpenFromApp(name + ".png");
  return picture;
}

}  // namespace

rt::Ref<rt::Picture> BakYea() { return Held("BakYea"); }
rt::Ref<rt::Picture> BakYea2() { return Held("BakYea2"); }
rt::Ref<rt::Picture> BakMon() { return Held("BakMon"); }
rt::Ref<rt::Picture> BakMon2() { return Held("BakMon2"); }
rt::Ref<rt::Picture> Reset() { return Held("Reset"); }
rt::Ref<rt::Picture> Reset2() { return Held("Reset2"); }
rt::Ref<rt::Picture> NextMon() { return Held("NextMon"); }
rt::Ref<rt::Picture> NextMon2() { return Held("NextMon2"); }
rt::Ref<rt::Picture> NextYea() { return Held("NextYea"); }
rt::Ref<rt::Picture> NextYea2() { return Held("NextYea2"); }
rt::Ref<rt::Picture> smal() { return Held("smal"); }
rt::Ref<rt::Picture> smal2() { return Held("smal2"); }
rt::Ref<rt::Picture> Set() { return Held("Set"); }
rt::Ref<rt::Picture> Set2() { return Held("Set2"); }
rt::Ref<rt::Picture> Blank() { return Held("Blank"); }
rt::Ref<rt::Picture> Tarv3() { return Held("Tarv3"); }

void ForgetPicturesForTests() { HeldPictures().clear(); }
