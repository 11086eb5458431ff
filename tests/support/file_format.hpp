// What the tests of the file formats share.
#pragma once

#include "support/netpbm.hpp"
#include "support/picture_files.hpp"

// A chunk of an IFF file: its name, its size on four bytes, most significant first, and its data,
// padded to an even size.
inline Octets Chunk_IFF(const std::string& id, const Octets& data)
{
    Octets chunk(id.begin(), id.end());
    for (const int shift : {24, 16, 8, 0})
        chunk.push_back(data.size() >> shift);
    chunk.insert(chunk.end(), data.begin(), data.end());
    chunk.resize(chunk.size() + data.size() % 2);
    return chunk;
}

// The running program, and one file to load from and save to.
class Scenario_de_format : public Scenario {
protected:
    Resultat_de_fichier Charger_octets(const Octets& file)
    {
        Ecrire_fichier(path, file);
        return Charger_depuis(path);
    }

    Octets Octets_ecrits(int format, Objet_du_fichier object = L_IMAGE)
    {
        EXPECT_EQ(Sauver_sous(path, format, object), FICHIER_OK);
        return Lire_fichier(path);
    }

    // The main picture, saved by us and read by the converter.
    Image_en_couleurs Relue_par(const std::string& converter, int format)
    {
        EXPECT_EQ(Sauver_sous(path, format), FICHIER_OK);
        return Lire_par_netpbm(converter, path);
    }

    // The picture, written by the converter and loaded by us.
    Image_en_couleurs Ecrite_par(const std::string& converter, const Image_en_couleurs& picture)
    {
        Ecrire_par_netpbm(converter, picture, path);
        EXPECT_EQ(Charger_depuis(path), FICHIER_OK) << converter;
        return Couleurs_de_l_image();
    }

    const std::string path = work_folder / "picture";
};
