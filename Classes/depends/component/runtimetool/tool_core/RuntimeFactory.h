#pragma once

#include "engine/core/Object.h"

#include <string>
#include <unordered_map>

/// The creator that the registry stores for the class `T`.
template <class T>
struct CreateDynamic {
    static engine::Object* CreateDynamicClass() { return T::createRuntime(); }
};

/// Makes effects and logics from the class names that a tool table gives.
class RuntimeFactory {
public:
    static RuntimeFactory* getInstance();

    /// The first class to take a name keeps it.
    template <class T>
    void registRuntime(const std::string& name) {
        _creators.try_emplace(name, &CreateDynamic<T>::CreateDynamicClass);
    }

    /// A new object in the pool; null when no class has that name.
    [[nodiscard]] engine::Object* getRuntimeByName(const std::string& name) const;

private:
    std::unordered_map<std::string, engine::Object* (*)()> _creators;
};

/// Enters `T` in the registry. Each plug-in has one as a static member, so it is known once the library
/// is loaded.
template <class T>
struct ClassBootLoader {
    explicit ClassBootLoader(const char* name) { RuntimeFactory::getInstance()->registRuntime<T>(name); }
};

/// Derives the plug-in `Self` from `Base`, and gives it the creation function that the registry calls.
template <class Self, class Base>
class PlugIn : public Base {
public:
    static Self* createRuntime() { return engine::create<Self>(); }
};
