#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/ecityid.h"

#include "ui/echoosebutton.h"

class eScrollButtonsList;
class eWorldBoard;
class eWorldCity;

// A popup listing world cities, 8 to a column, of which the player picks
// one; the filter, when set before initialize, limits the cities offered.
class eChooseCityDialog : public eChooseButton {
public:
    using eFilter = std::function<bool(const std::shared_ptr<eWorldCity>&)>;
    using eChosen = std::function<void(const std::shared_ptr<eWorldCity>&)>;

    explicit eChooseCityDialog(eMainWindow* window);

    void setFilter(const eFilter& filter) { mFilter = filter; }
    const eFilter& filter() const { return mFilter; }

    // One button per accepted city in world order, by name or, with
    // withIds, by name and id; a click calls chosen with the city and closes
    // the dialog. No city: an empty frame.
    void initialize(eWorldBoard* world, const eChosen& chosen, bool withIds);

private:
    eFilter mFilter;
};

// The add action of a list of city names: a choice of the world cities
// whose ids getter did not return when it opened (closable, centred); the
// chosen one goes to add by its id and gets a row at the end of the list.
void chooseCityForButtonsList(eScrollButtonsList* list,
                              const std::function<std::vector<eCityId>()>& getter,
                              const std::function<void(eCityId)>& add, eWorldBoard* world);
