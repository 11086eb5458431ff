/*
 * Checks or writes a format's opening bytes; the signature's own length counts, so zero bytes
 * inside it are compared too.
 */
#include "picture_files/formats/signature.hpp"

#include "common/byte_io.hpp"

bool Lire_signature(FILE* file, std::string_view signature)
{
    std::string found(signature.size(), '\0');
    return read_bytes(file, found.data(), found.size()) && found == signature;
}

void Ecrire_signature(FILE* file, std::string_view signature)
{
    write_bytes(file, signature.data(), signature.size());
}
