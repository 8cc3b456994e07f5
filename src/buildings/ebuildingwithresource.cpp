#include "buildings/ebuildingwithresource.h"

int eBuildingWithResource::add(eResourceType, int) { return 0; }

int eBuildingWithResource::take(eResourceType, int) { return 0; }

int eBuildingWithResource::count(eResourceType) const { return 0; }

int eBuildingWithResource::spaceLeft(eResourceType) const { return 0; }

std::vector<eCartTask> eBuildingWithResource::cartTasks() const { return {}; }
