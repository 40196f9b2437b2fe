// The keys of the project information, in the order of the cover.
#include "project/file_keys.h"

namespace {

const InfoKey kInfoKeys[] = {
    {"projectName", &ProjectInfo::projectName},
    {"projectNumber", &ProjectInfo::projectNumber},
    {"subItem", &ProjectInfo::subItem},
    {"designInstitute", &ProjectInfo::designInstitute},
    {"calculatedBy", &ProjectInfo::calculatedBy},
    {"checkedBy", &ProjectInfo::checkedBy},
    {"approvedBy", &ProjectInfo::approvedBy},
    {"date", &ProjectInfo::date},
};

}  // namespace

std::span<const InfoKey> InfoKeys() { return kInfoKeys; }
