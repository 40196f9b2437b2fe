// The keys of the project information: the first version's, then those added since.
#include "project/file_keys.h"

namespace {

// Ties the file's names for the project information to ProjectInfo's members, so that entries can
// be handled in a loop. An entry added later needs the true flag, or files with it empty would
// change.
const InfoKey kInfoKeys[] = {
    {"projectName", &ProjectInfo::projectName},
    {"projectNumber", &ProjectInfo::projectNumber},
    {"subItem", &ProjectInfo::subItem},
    {"designInstitute", &ProjectInfo::designInstitute},
    {"calculatedBy", &ProjectInfo::calculatedBy},
    {"checkedBy", &ProjectInfo::checkedBy},
    {"approvedBy", &ProjectInfo::approvedBy},
    {"date", &ProjectInfo::date},
    {"designStage", &ProjectInfo::designStage, true},
    {"authorizedBy", &ProjectInfo::authorizedBy, true},
    {"projectLeader", &ProjectInfo::projectLeader, true},
    {"disciplineLeader", &ProjectInfo::disciplineLeader, true},
    {"bookNumber", &ProjectInfo::bookNumber, true},
    {"revision", &ProjectInfo::revision, true},
};

}  // namespace

// The span views a static table, so callers may keep it.
std::span<const InfoKey> InfoKeys() { return kInfoKeys; }
