// The calendar window's stored records.
#pragma once

#include <string>

const std::string& Window1Record();
// The stored record of member 0 of a control set, which every new member takes.
const std::string& Window1MemberRecord(const std::string& setName);
