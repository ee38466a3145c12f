#pragma once
// The interfaces a component implements to receive pointer events. The event system looks
// for the hit object or its nearest ancestor that implements the interface, and calls every
// enabled component of that object that does.
#include "engine/input/PointerEventData.h"

namespace Engine
{

class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    // A handler that does not want presses now (a slider that is not interactive) leaves them
    // to its ancestors, so a bar inside a button does not swallow the button's taps.
    virtual bool WantsPress() const { return true; }
};

class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    // A press and release on the same object without a drag in between.
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
    // A handler that does not want drags now (a slider that is not interactive) lets them
    // pass to its ancestors.
    virtual bool WantsDrag() const { return true; }
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    // data.pointerCurrentRaycast is the object under the pointer at the release.
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

class IDropHandler
{
public:
    virtual ~IDropHandler() = default;
    // Sent to the object under the pointer when a drag ends over it.
    virtual void OnDrop(const PointerEventData& data) = 0;
};

class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    // A wheel turn over the object: data.scrollDelta says how far.
    virtual void OnScroll(const PointerEventData& data) = 0;
};

} // namespace Engine
