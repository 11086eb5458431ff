#include "settings/cfg_file.hpp"

#include "common/program_directory.hpp"
#include "common/safe_replace.hpp"
#include "core/screen/errors.hpp"
#include "settings/cfg_chunks.hpp"

namespace {

constexpr const char* FICHIER_CFG = "PROGDIR:pimb.cfg";

bool Transferer_en_tete(Flux_CFG& stream, Version_CFG& version)
{
    auto signature = SIGNATURE_CFG;
    return stream.Tableau(signature) && signature == SIGNATURE_CFG && stream.Tableau(version);
}

bool Ecrire_CFG(FILE* file)
{
    Flux_CFG stream(file, Sens::ECRITURE);
    Version_CFG version = VERSION_CFG;
    bool written = Transferer_en_tete(stream, version);
    for (u8 number = 0; written && number < NB_CHUNKS; ++number)
        written = Ecrire_chunk(stream, number);
    return written;
}

} // namespace

int Charger_CFG(bool all)
{
    const Fichier file = Ouvrir_en_lecture(Resoudre_assign(FICHIER_CFG));
    if (!file)
        return ERREUR_CFG_ABSENT;

    Flux_CFG stream(file.get(), Sens::LECTURE);
    Version_CFG version{};
    if (!Transferer_en_tete(stream, version))
        return ERREUR_CFG_CORROMPU;
    if (version != VERSION_CFG && !Version_a_scancodes(version))
        return ERREUR_CFG_AUTRE_VERSION;

    for (Fiche_chunk chunk; read_byte(file.get(), chunk.Numero);) {
        if (chunk.Numero >= NB_CHUNKS || !read_word_le(file.get(), chunk.Taille))
            return ERREUR_CFG_CORROMPU;
        const bool wanted = all || chunk.Numero == CHUNK_MODES_VIDEO;
        if (!(wanted ? Lire_chunk(stream, chunk, version) : skip_bytes(file.get(), chunk.Taille)))
            return ERREUR_CFG_CORROMPU;
    }
    return SUCCES;
}

int Sauver_CFG()
{
    const bool saved = Remplacer_fichier(Resoudre_assign(FICHIER_CFG), Ecrire_CFG);
    return saved ? SUCCES : ERREUR_SAUVEGARDE_CONFIG;
}
