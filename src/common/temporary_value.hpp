#pragma once

#include <type_traits>
#include <utility>

// Gives a variable another value until the end of the scope.
template <typename Value>
class Valeur_temporaire {
public:
    Valeur_temporaire(Value& target, std::type_identity_t<Value> value)
        : variable(target), previous(std::exchange(target, std::move(value)))
    {
    }
    ~Valeur_temporaire() { variable = std::move(previous); }
    Valeur_temporaire(const Valeur_temporaire&) = delete;
    Valeur_temporaire& operator=(const Valeur_temporaire&) = delete;

private:
    Value& variable;
    Value previous;
};
