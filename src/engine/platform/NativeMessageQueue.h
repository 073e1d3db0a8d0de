#pragma once
// Messages the platform (the Java side, a browser page) sends to a scene object by name and
// method, with one text. They may be posted from any thread; the engine delivers them on the
// main thread at the start of the next frame (EarlyUpdate), in the order they were posted,
// through GameObject::SendMessage. A message for an object that is not found is logged and
// dropped.
#include <string>

namespace engine {

class NativeMessageQueue {
public:
    static void Post(std::string objectName, std::string method, std::string text);
    // Delivers every message posted so far (the frame loop calls it).
    static void Deliver();
    static void Clear();
};

} // namespace engine
