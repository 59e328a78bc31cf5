#pragma once
// The runtime's types by name, for headers that only hold pointers or references to them: including this
// instead of a class's own header keeps a change to that class from recompiling every file that merely
// mentions it.

#include <memory>

namespace rt {

class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class EventDispatcher;
class InteractiveObject;
class MovieClip;
class Sprite;
class Stage;
class TextField;
class Event;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
using MovieClipPtr = std::shared_ptr<MovieClip>;

// The loaded asset library (runtime/library/Symbol.hpp).
struct Library;
struct Look;
struct Placement;
struct SoundDef;
struct Symbol;
struct TextFieldDef;

using LibraryPtr = std::shared_ptr<const Library>;

} // namespace rt
