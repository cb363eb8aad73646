// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_CACHETYPE_H
#define SVGSTAGE_CACHETYPE_H

#include <QMetaType>

/// How a CachedDrawer reuses what its draw function painted. Registered with
/// Qt's meta-type system as "CacheType" (when the host library is loaded), so
/// it can be the type of a Q_PROPERTY.
enum class CacheType {
    /// Every paint calls the draw function on the painter it was given.
    NoCache,
    /// The picture is kept as an image at the resolution of the painter's
    /// device and reused until it is invalidated or the view changes.
    ItemCache,
};

Q_DECLARE_METATYPE(CacheType)

#endif // SVGSTAGE_CACHETYPE_H
