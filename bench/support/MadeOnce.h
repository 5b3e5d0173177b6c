#pragma once
#include <map>
#include <memory>

// The fixture of `count` items (a folder of pictures, a collection), made on first use and
// kept for the rest of the run, so that every benchmark of that size shares it.
template<class Fixture>
Fixture &madeOnce(int count)
{
    static std::map<int, std::unique_ptr<Fixture>> made;
    auto &f = made[count];
    if (!f)
        f = std::make_unique<Fixture>(count);
    return *f;
}
