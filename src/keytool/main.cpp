#include "keytool/program.hpp"

int main()
{
    return vostel::Programme();
}
