/*
 * Shows a storage building's goods as a table with a count, an icon, a name, an order switch and a
 * limit for each, and writes changes back to the building. The table is built column by column
 * with equal cell heights, which keeps the cells of one good on one line. A changed switch or
 * limit runs a shared apply function, which reads the controls through collectSettings and sets
 * the building's masks and limits anew. The controls are kept in maps keyed by the good's bit.
 */
#include "ui/game/estorageinfowidget.h"

#include "board/egameboard.h"
#include "board/estdpointer.h"
#include "buildings/ebuildingtype.h"
#include "buildings/storage/estoragebuilding.h"
#include "text/egametexts.h"
#include "ui/evaluewidgets.h"

namespace {

// A column of the table: a plain widget with the default padding.
eWidget* storageColumn(eWidget* owner) { return new eWidget(owner->window()); }

// Indices 0 (refused) and 3 (empty) get style 1, the others style 0. The text texture is updated
// after the style so that the text takes the new colour.
void setSwitchStyle(eSwitchButton* s, int index) {
    s->setColourStyle(index == 0 || index == 3 ? 1 : 0);
    s->updateTextTexture();
}

}  // namespace

// Cuts off the fraction: 23 at scale 1.5 gives 34.
int storageSize(double s, int base) { return static_cast<int>(base * s); }

// The text sets the width, but the height is forced to h so that rows line up across the columns.
eLabel* storageTextCell(eWidget* owner, const std::string& text, int h) {
    auto* const label = new eLabel(owner->window());
    label->setSmallFontSize();
    label->setText(text);
    label->fitContent();
    label->setHeight(h);
    return label;
}

eLabel* storageIconCell(eWidget* owner, int resource, int h) {
    int uiSize = 0;
    int multiplier = 1;
    // The call fills both values; only the size index is needed to pick the icon.
    owner->interfaceSizeIndices(uiSize, multiplier);
    auto* const icon = new eLabel(owner->window());
    icon->setTexture(eResourceType::icon(uiSize, resource));
    icon->fitContent();
    icon->setHeight(h);
    return icon;
}

// Puts the children of a column under each other from 0 and the columns side by side. Only y is
// set here, so the caller places the children in x. baseWidths needs an entry for each column, in
// unscaled pixels. With padded, the column's height grows by twice its padding.
void addStorageColumns(eResourceStorageStack* stack, const std::vector<eWidget*>& columns,
                       const std::vector<int>& baseWidths, bool padded) {
    const double s = stack->interfaceScale();
    for(size_t i = 0; i < columns.size(); i++) {
        eWidget* const c = columns[i];
        int y = 0;
        for(eWidget* const child : c->children()) {
            child->setY(y);
            y += child->height();
        }
        c->resize(storageSize(s, baseWidths[i]), y + (padded ? 2 * c->padding() : 0));
        stack->addWidget(c);
    }
    stack->stackHorizontally();
    stack->setNoPadding();
    stack->fitContent();
}

eSpinBox* storageSpinBox(eWidget* owner, int resource, int spaceCount,
                         const std::map<int, int>& maxCounts, const std::function<void()>& apply) {
    const double s = owner->interfaceScale();
    auto* const box = new eSpinBox(owner->window());
    box->resize(storageSize(s, 90), storageSize(s, 23));
    box->setStep(1);
    box->setRange(0, 100);
    box->initialize(apply);
    box->label()->setSmallFontSize();
    // A space holds one sculpture or four units of another good: with 8 spaces the limit runs from
    // 0 to 8 in steps of 1, or from 0 to 32 in steps of 4.
    if(resource == eResourceType::sculpture) {
        box->setRange(0, spaceCount);
        box->setValue(box->value());
    } else {
        box->setRange(0, 4 * spaceCount);
        box->setValue(box->value());
        box->setStep(4);
    }
    // A good without a stored limit starts at the full capacity.
    const auto it = maxCounts.find(resource);
    box->setValue(it == maxCounts.end() ? box->maximum() : it->second);
    return box;
}

// Fills switches and spinBoxes with the controls it creates. The map given as switches must live
// as long as the table, because the button below the switches keeps its address.
void addStorageRows(eResourceStorageStack* stack, eStorageBuilding* building,
                    const std::vector<int>& resources, int getMask, int emptyMask, int acceptMask,
                    std::map<int, eSwitchButton*>& switches, std::map<int, eSpinBox*>& spinBoxes,
                    const std::map<int, int>& maxCounts, const std::function<void()>& apply) {
    eMainWindow* const window = stack->window();
    const double s = stack->interfaceScale();
    const int h = storageSize(s, 23);
    const int switchColumnWidth = storageSize(s, 120);

    eWidget* const counts = storageColumn(stack);
    eWidget* const icons = storageColumn(stack);
    eWidget* const names = storageColumn(stack);
    eWidget* const switchColumn = storageColumn(stack);
    eWidget* const spins = storageColumn(stack);
    switchColumn->setWidth(switchColumnWidth);

    // A building without a board counts as not being edited.
    const bool editor = building->getBoard() && building->getBoard()->editorMode();
    // The editor buttons may be pressed after the building is gone, so they ask this pointer
    // first.
    const eStdPointer<eStorageBuilding> weak(building);
    for(const int r : resources) {
        eLabel* const count = storageTextCell(stack, std::to_string(building->count(r)), h);
        eLabel* const icon = storageIconCell(stack, r, h);
        // A hidden icon still takes its row's height in addStorageColumns, so the icons below it
        // stay level with their goods.
        icon->setVisible(building->count(r) > 0);

        eLabel* name = nullptr;
        if(editor) {
            auto* const button = new eButton(window);
            button->setPressAction([weak, r, count, icon]() {
                eStorageBuilding* const b = weak.get();
                if(!b) return;
                // The count is read back from the building, so the label shows what it really
                // holds after the attempt to add one.
                b->add(r, 1);
                const int n = b->count(r);
                count->setText(std::to_string(n));
                icon->setVisible(n > 0);
            });
            name = button;
        } else {
            name = new eLabel(window);
        }
        name->setSmallFontSize();
        name->setText(eResourceType::name(r));
        name->fitContent();
        name->setHeight(h);

        auto* const sw = new eSwitchButton(window);
        sw->disableUnderline();
        sw->setSmallFontSize();
        // The first two texts are swapped: index 0 (refused) shows text 1 and index 1 (accepted)
        // shows text 0. The masks below and collectSettings rely on this order.
        for(const int i : {1, 0, 2, 3}) sw->addValue(gameText(130, i));
        sw->fitContent();
        sw->setHeight(h);
        sw->setSwitchAction([sw, apply](int index) {
            setSwitchStyle(sw, index);
            apply();
        });
        switches[r] = sw;

        eSpinBox* const box = storageSpinBox(stack, r, building->spaceCount(), maxCounts, apply);
        spinBoxes[r] = box;

        counts->addWidget(count);
        icons->addWidget(icon);
        names->addWidget(name);
        switchColumn->addWidget(sw);
        spins->addWidget(box);
        icon->setX(0);
        name->setX(0);
        sw->setX((switchColumnWidth - sw->width()) / 2);

        // The get mask is tested before the accept mask because apply stores a fetched good in
        // both. With get 4 and accept 6, good 4 shows index 2, good 2 index 1 and good 1 index 0.
        int index = 0;
        if(getMask & r) {
            index = 2;
        } else if(emptyMask & r) {
            index = 3;
        } else if(acceptMask & r) {
            index = 1;
        }
        sw->setValue(index);
        if(index == 0 || index == 3) setSwitchStyle(sw, index);
    }

    auto* const setAll = new eFramedButton(window);
    setAll->setRenderBackground(false);
    setAll->disableUnderline();
    setAll->setSmallFontSize();
    setAll->setColourStyle(1);
    // The same text as switch index 0, the state this button gives to the switches.
    setAll->setText(gameText(130, 1));
    if(switches.empty()) {
        // Without rows there is no switch to copy the size from.
        setAll->fitContent();
    } else {
        // Taking a switch's size makes the button line up with the column above it.
        const eSwitchButton* const first = switches.begin()->second;
        setAll->resize(first->width(), first->height());
    }
    setAll->setX((switchColumnWidth - setAll->width()) / 2);
    switchColumn->addWidget(setAll);
    std::map<int, eSwitchButton*>* const switchMap = &switches;
    // The switches are changed first and apply runs once after the loop, so it collects the
    // finished state.
    setAll->setPressAction([switchMap, apply]() {
        for(const auto& [r, sw] : *switchMap) {
            sw->setValue(0);
            setSwitchStyle(sw, 0);
        }
        apply();
    });

    // The switch column becomes its full width only now; its switches stay
    // where they are.
    addStorageColumns(stack, {counts, icons, names, switchColumn, spins}, {25, 40, 120, 160, 90},
                      false);
}

void eStorageInfoWidget::initialize(eStorageBuilding* building) {
    eInfoWidget::initialize(buildingName(building));
    eWidget* const central = addCentralWidget();
    eEmployingBuildingInfoWidget::initialize(building);

    std::vector<int> resources;
    for(const eResourceType r : eResourceType::fromMask(building->storableMask())) {
        resources.push_back(r);
    }
    // The table's helpers use plain integer keys; apply turns them back into resource types.
    std::map<int, int> maxCounts;
    for(const auto& [r, n] : building->maxCounts()) maxCounts[r] = n;

    auto* const stack = new eResourceStorageStack(window());
    const eStdPointer<eStorageBuilding> weak(building);
    // Captures this for collectSettings, so the function must not be run after the widget is gone.
    // One change rewrites the settings of all the goods in the table.
    const std::function<void()> apply = [this, weak]() {
        eStorageBuilding* const b = weak.get();
        if(!b) return;
        int get = 0;
        int empty = 0;
        int accept = 0;
        int refused = 0;
        std::map<int, int> counts;
        collectSettings(get, empty, accept, refused, counts);
        b->setGetMask(get);
        b->setEmptyMask(empty);
        // A good to be fetched must be accepted too: get 4 and accept 2 store 6. Refused goods
        // need no mask of their own, as they are absent from the other three.
        b->setAcceptMask(get | accept);
        std::map<eResourceType, int> typed;
        for(const auto& [r, n] : counts) typed[r] = n;
        b->setMaxCounts(typed);
    };
    // The maps are members, so they stay valid for the button and for later calls of apply.
    addStorageRows(stack, building, resources, building->getMask(), building->emptyMask(),
                   building->acceptMask(), mSwitches, mSpinBoxes, maxCounts, apply);
    central->addWidget(stack);
    // Centring needs the stack's final size, which addStorageRows has set by now.
    stack->move((central->width() - stack->width()) / 2,
                (central->height() - stack->height()) / 2);
}

// Each switch has one index, so a good lands in at most one of the four masks. The masks are reset
// first, but maxCounts is not cleared: entries for goods without a spin box stay.
void eStorageInfoWidget::collectSettings(int& get, int& empty, int& accept, int& refused,
                                         std::map<int, int>& maxCounts) const {
    get = 0;
    empty = 0;
    accept = 0;
    refused = 0;
    for(const auto& [r, sw] : mSwitches) {
        switch(sw->index()) {
        case 0: refused |= r; break;
        case 1: accept |= r; break;
        case 2: get |= r; break;
        case 3: empty |= r; break;
        default: break;
        }
    }
    for(const auto& [r, box] : mSpinBoxes) maxCounts[r] = box->value();
}
