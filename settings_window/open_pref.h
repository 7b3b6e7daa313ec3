// Opens the settings window and loads it from the calendar window.
#pragma once

void Open_Pref();
