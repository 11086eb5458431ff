/*
 * Moves settings between memory and the numbered chunks of the configuration file. Most Transferer
 * functions serve both directions: the stream knows whether it reads or writes, so one list of
 * fields defines the layout for both. Lire_chunk and Lire_touches work on the bytes of one chunk,
 * already in memory, and Ecrire_chunk writes a header and then its data. Reading changes the live
 * settings directly, except for the shortcuts, so the previous values are kept aside to be put
 * back when a chunk fails.
 */
#include "settings/cfg_chunks.hpp"

#include "common/cfg_keys.hpp"
#include "common/key_codes.hpp"
#include "core/screen/video_modes.hpp"
#include "drawing/gradient_techniques.hpp"
#include "drawing/shade_tables.hpp"
#include "settings/shortcut_slots.hpp"

#include <algorithm>
#include <vector>

namespace {

// Three bytes: the number, then the size of the data that follows, without the header itself.
bool Ecrire_en_tete(Flux_CFG& stream, u8 number, std::size_t size)
{
    return stream.Champ<u8>(number) && stream.Champ<u16>(size);
}

// The first two chunks are lists of records, as long as their size says.

struct Touche_stockee {
    u16 Commande = 0;
    u16 Code = 0;
    u16 Reserve = RESERVE_FICHE_TOUCHE_CFG;
};

bool Transferer_touche(Flux_CFG& stream, Touche_stockee& key)
{
    return stream.Champ<u16>(key.Commande) && stream.Champ<u16>(key.Code) &&
           stream.Champ<u16>(key.Reserve);
}

bool Ecrire_touches(Flux_CFG& stream)
{
    bool written = Ecrire_en_tete(stream, CHUNK_TOUCHES, TAILLE_CHUNK_TOUCHES);
    for (int record = 0; written && record < NB_TOUCHES; ++record) {
        // A slot without a shortcut has its own code in the file; Lire_touches translates it back.
        const u16 code = Raccourci_de_la_touche(record);
        Touche_stockee key = {ConfigTouche[record].Numero_commande,
                              code == SANS_RACCOURCI ? TOUCHE_SUPPRIMEE : code};
        written = Transferer_touche(stream, key);
    }
    return written;
}

bool Transferer_mode(Flux_CFG& stream, Fiche_mode_video& mode)
{
    return stream.Champ<u8>(mode.Etat) && stream.Champ<u16>(mode.Largeur) &&
           stream.Champ<u16>(mode.Hauteur);
}

bool Lire_modes_video(Flux_CFG& stream, int size)
{
    // Whole records only: a remainder too short for one is left unread.
    for (int left = size / TAILLE_FICHE_MODE_CFG; left > 0; --left) {
        Fiche_mode_video rated;
        if (!Transferer_mode(stream, rated))
            return false;
        // Modes are matched by their size, not by their place in the list. A size unknown here is
        // skipped, and a fixed mode keeps its state whatever the file says.
        const int index = Mode_plein_ecran(rated.Largeur, rated.Hauteur);
        if (index >= 0 && (Mode_video[index].Etat & ETAT_MODE_FIXE) == 0)
            Mode_video[index].Etat = rated.Etat & MASQUE_ETAT_MODE;
    }
    return true;
}

// The file lists only the modes not rated OK, so every other that may be rated is OK.
void Noter_OK_les_modes_non_fixes()
{
    // Starts after MODE_FENETRE, whose state is neither reset here nor written by
    // Ecrire_modes_video.
    for (int index = MODE_FENETRE + 1; index < Nb_modes_video; ++index)
        if ((Mode_video[index].Etat & ETAT_MODE_FIXE) == 0)
            Mode_video[index].Etat = ETAT_MODE_OK;
}

bool Ecrire_modes_video(Flux_CFG& stream)
{
    // Gathered first, because the header gives the size of the records before they are written.
    std::vector<Fiche_mode_video> rated;
    for (int index = MODE_FENETRE + 1; index < Nb_modes_video; ++index)
        if (Mode_video[index].Etat != ETAT_MODE_OK &&
            (Mode_video[index].Etat & ETAT_MODE_FIXE) == 0)
            rated.push_back(Mode_video[index]);
    return Ecrire_en_tete(stream, CHUNK_MODES_VIDEO, rated.size() * TAILLE_FICHE_MODE_CFG) &&
           std::all_of(rated.begin(), rated.end(),
                       [&](Fiche_mode_video& mode) { return Transferer_mode(stream, mode); });
}

// The other chunks have a fixed layout, of the size that both programs know.

bool Transferer_shades(Flux_CFG& stream)
{
    // The current number serves as an index, hence its range.
    if (!stream.Champ<u8>(Shade_Actuel, 0, NB_SHADES - 1))
        return false;
    for (Fiche_shade& list : Shade_Liste)
        if (!stream.Tableau(list.Cases) || !stream.Champ<u8>(list.Pas) ||
            !stream.Champ<u8>(list.Boucle))
            return false;
    // The tables derive from the lists, so they are rebuilt after a read, including the one that
    // puts the old lists back.
    if (stream.En_lecture())
        Calculer_tables_de_shade();
    return true;
}

bool Transferer_degrades(Flux_CFG& stream)
{
    if (!stream.Champ<u8>(Degrade_Courant, 0, NB_DEGRADES - 1))
        return false;
    for (Fiche_degrade& slot : Degrade_Tableau)
        if (!stream.Champ<u8>(slot.Borne_inferieure) || !stream.Champ<u8>(slot.Borne_superieure) ||
            !stream.Champ<u32>(slot.Inverse) ||
            !stream.Champ<u32>(slot.Melange_aleatoire, 0, MELANGE_MAX) ||
            !stream.Champ<u32>(slot.Technique))
            return false;
    // Reloads what is in use from the slot just read; without this the table and the current
    // gradient would disagree.
    if (stream.En_lecture())
        Degrade_Charger_infos_du_tableau(Degrade_Courant);
    return true;
}

bool Transferer_quick_shade(Flux_CFG& stream)
{
    return stream.Champ<u8>(Quick_shade_Step) && stream.Champ<u8>(Quick_shade_Loop);
}

bool Transferer_grille(Flux_CFG& stream)
{
    // The steps start at 1, while the offsets are given no range here.
    return stream.Champ<u16>(Snap_Largeur, 1, PAS_MAX_GRILLE) &&
           stream.Champ<u16>(Snap_Hauteur, 1, PAS_MAX_GRILLE) &&
           stream.Champ<u16>(Snap_Decalage_X) && stream.Champ<u16>(Snap_Decalage_Y);
}

// The table is a template argument, so that each instance has the plain signature that
// Chunk_fixe::Transferer needs.
template <auto& Table>
bool Transferer_table(Flux_CFG& stream)
{
    return stream.Tableau(Table);
}

struct Chunk_fixe {
    std::size_t Taille; // the bytes that Transferer moves, which are the chunk's in the file
    bool (*Transferer)(Flux_CFG& stream);
};

// Two bytes for each case, then one each for Pas and Boucle.
constexpr int TAILLE_FICHE_SHADE = 2 * NB_CASES_SHADE + 2;
// Two bounds of one byte and three fields of four: 2 + 12 = 14.
constexpr int TAILLE_FICHE_DEGRADE = 14;

// In order of number, from CHUNK_SHADE on.
constexpr std::array<Chunk_fixe, NB_CHUNKS - CHUNK_SHADE> CHUNKS_FIXES = {{
    {1 + NB_SHADES * TAILLE_FICHE_SHADE, Transferer_shades},
    {NB_COULEURS, Transferer_table<Mask>},
    {NB_COULEURS, Transferer_table<Stencil>},
    {1 + NB_DEGRADES * TAILLE_FICHE_DEGRADE, Transferer_degrades},
    {sizeof(Smooth_Matrice), Transferer_table<Smooth_Matrice>},
    {NB_COULEURS, Transferer_table<Exclude_color>},
    {2 * sizeof(u8), Transferer_quick_shade},
    {4 * sizeof(u16), Transferer_grille},
}};

// Compares each size with the one declared for the file format, so that changing only one of them
// stops the build.
static_assert([] {
    for (std::size_t index = 0; index < CHUNKS_FIXES.size(); ++index)
        if (CHUNKS_FIXES[index].Taille != TAILLE_CHUNK_FIXE[index])
            return false;
    return true;
}());

// The settings that a fixed chunk holds are kept in a copy of the chunk in memory, and read back
// from it when the file's chunk fails. The copy has one byte to spare, for the 0 that the C
// library writes after what was written when it flushes a stream in memory.
bool Lire_chunk_fixe(Flux_CFG& stream, const Chunk_fixe& layout)
{
    std::vector<u8> kept(layout.Taille + 1);
    const Fichier copy(fmemopen(kept.data(), kept.size(), "w+b"));
    Flux_CFG to_copy(copy.get(), Sens::ECRITURE);
    // The flush brings the buffered bytes into the copy; unless it succeeds, the copy is not used
    // for going back.
    const bool saved = copy && layout.Transferer(to_copy) && std::fflush(copy.get()) == 0;
    // A failure can come halfway: when the third gradient cannot be read, the first two have
    // already been replaced.
    if (layout.Transferer(stream))
        return true;
    if (saved) {
        // Back to the start of the copy, which the stream also needs between writing and reading.
        std::rewind(copy.get());
        Flux_CFG from_copy(copy.get(), Sens::LECTURE);
        // The result is dropped because the chunk has failed in any case, and the caller must
        // learn that.
        static_cast<void>(layout.Transferer(from_copy));
    }
    return false;
}

bool Lire_chunk_en_memoire(u8 number, std::span<const u8> data)
{
    // A writer that did not find a chunk writes it empty.
    if (data.empty())
        return true;
    // fmemopen wants memory it may write to, and the span is constant. The stream ends with the
    // chunk, so a short chunk makes a read fail instead of running into what follows it.
    std::vector<u8> bytes(data.begin(), data.end());
    const Fichier memory(fmemopen(bytes.data(), bytes.size(), "rb"));
    if (!memory)
        return false;
    Flux_CFG stream(memory.get(), Sens::LECTURE);
    if (number == CHUNK_MODES_VIDEO)
        return Lire_modes_video(stream, static_cast<int>(data.size()));
    // The number must lie from CHUNK_SHADE to NB_CHUNKS - 1, as nothing checks it here. The
    // shortcuts have a lower number and go through Lire_touches.
    return Lire_chunk_fixe(stream, CHUNKS_FIXES[number - CHUNK_SHADE]);
}

} // namespace

bool Lire_touches(std::span<const u8> data, const Version_CFG& version, bool end_in_place)
{
    // The reader works on a copy that starts with the current shortcuts. They are replaced only
    // once the whole chunk is accepted, so a refused one changes none.
    Touches_CFG keys{};
    for (int record = 0; record < NB_TOUCHES; ++record) {
        const u16 key = Raccourci_de_la_touche(record);
        keys[record] = key == SANS_RACCOURCI ? TOUCHE_SUPPRIMEE : key;
    }
    if (!Lire_les_touches_du_CFG(data, version, keys, Commande_inconnue::REFUSE_LE_CHUNK,
                                 end_in_place))
        return false;
    for (int record = 0; record < NB_TOUCHES; ++record)
        Raccourci_de_la_touche(record) =
            keys[record] == TOUCHE_SUPPRIMEE ? SANS_RACCOURCI : keys[record];
    return true;
}

bool Lire_chunk(u8 number, std::span<const u8> data)
{
    if (number != CHUNK_MODES_VIDEO)
        return Lire_chunk_en_memoire(number, data);
    // Must be taken before the modes are reset, since a failure has to undo both that reset and
    // the records already applied.
    const auto ratings = Mode_video;
    // An empty chunk then succeeds without a record, which leaves every mode that is not fixed
    // rated OK.
    Noter_OK_les_modes_non_fixes();
    const bool read = Lire_chunk_en_memoire(number, data);
    if (!read)
        Mode_video = ratings;
    return read;
}

bool Ecrire_chunk(Flux_CFG& stream, u8 number)
{
    if (number == CHUNK_TOUCHES)
        return Ecrire_touches(stream);
    if (number == CHUNK_MODES_VIDEO)
        return Ecrire_modes_video(stream);
    // The same table gives the size in the header and the function that writes the data, which
    // keeps the two in step. The number has the same limits as in Lire_chunk_en_memoire.
    const Chunk_fixe& layout = CHUNKS_FIXES[number - CHUNK_SHADE];
    return Ecrire_en_tete(stream, number, layout.Taille) && layout.Transferer(stream);
}
