// The calendar window's stored records.
#pragma once

#include <string>

const std::string& Window1Record();
