#pragma once

#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/ewidget.h"

// The interface textures the world screens draw with: those of the widget's
// interface size, or an empty container (nothing drawn) before the
// registry has one.
inline const eInterfaceTextures& worldInterfaceTextures(const eWidget& w) {
    static const eInterfaceTextures none(0, 0, nullptr);
    const eInterfaceTextures* const t = interfaceTexturesOfSize(w.resolution().uiSize());
    return t ? *t : none;
}
