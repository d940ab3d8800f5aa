#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace keyfall::engine {

// Platform facilities the engine does not own (mixer, web client, asset store …), found by type.
class Services {
public:
    template <class T>
    void provide(T& service) {
        services_[std::type_index(typeid(T))] = &service;
    }
    template <class T>
    T* find() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& get() const {
        if (T* service = find<T>()) return *service;
        throw std::logic_error(std::string("no service of type ") + typeid(T).name());
    }

private:
    std::unordered_map<std::type_index, void*> services_;
};

}  // namespace keyfall::engine
