#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/eresourcetype.h"
#include "ui/editor/echoicebutton.h"

// A framed button showing a resource type by name; a click opens a choice
// of the types it offers, and a choice is shown and reported. Unlike the
// other choice buttons it fits itself to every name it shows.
class eResourceButton : public eChoiceButton {
public:
    using eAction = std::function<void(eResourceType)>;

    explicit eResourceButton(eMainWindow* window) : eChoiceButton(window) {}

    // Offers the single types of mask (in the order of
    // eResourceType::fromMask), with none (0) first when withNone and any
    // food (0xff) last when withAnyFood; then shows none. The action may be
    // empty.
    void initialize(const eAction& action, eResourceType mask, bool withAnyFood, bool withNone);
    // Stores the type and shows its name (empty for a type without one),
    // fitting the button to it; the action is not called.
    void setResource(eResourceType type);

    eResourceType resource() const { return mResource; }
    const std::vector<eResourceType>& offered() const { return mTypes; }

    // What initialize offers for these arguments, in chooser order.
    static std::vector<eResourceType> offeredTypes(eResourceType mask, bool withAnyFood,
                                                   bool withNone);

private:
    eResourceType mResource = eResourceType::none;
    std::vector<eResourceType> mTypes;
    std::vector<std::string> mTexts;
};
