#pragma once

#include <string>
#include <vector>

#include "ui/elabelbase.h"
#include "ui/ewidget.h"

// A widget showing a text (or a picture) aligned in its rectangle. It takes
// no events.
class eLabel : public eWidget, public eLabelBase {
public:
    explicit eLabel(eMainWindow* window);
    eLabel(const std::string& text, eMainWindow* window);

    // Refreshes the children, then renders a non-empty text again (a label
    // with an empty text keeps a picture given by setTexture).
    void refresh() override;
    // The texture's size; the children's bounding box without one.
    void sizeHint(int& width, int& height) override;
    void paintEvent(ePainter& painter) override;

    // Sizes the label for the widest of texts: width = the widest text plus
    // the padding on both sides, height that of the last text; the label's
    // own text is left as it was.
    void fitLargestText(const std::vector<std::string>& texts);
};
