#include "drawing/polygon_fill.hpp"

#include "common/numbers.hpp"
#include "core/state/view.hpp"
#include "drawing/figures.hpp"
#include "drawing/pixel_pipeline.hpp"

#include <cmath>
#include <vector>

namespace {

constexpr double MILIEU_DU_PIXEL = 0.4999999;

// A side that is not horizontal, as it crosses the current row.
struct edge_structure {
    int top;
    int bottom; // one above its lower end, whose row belongs to the next side
    float x;    // the left end of its pixels
    float dx;   // from one row to the next
    float w;    // how far its pixels reach past x; 0 unless it is flatter than 45 degrees
};

using Aretes = std::vector<edge_structure>;

edge_structure fill_edge_structure(Point a, Point b)
{
    if (b.Y < a.Y)
        std::swap(a, b);
    const float dx = static_cast<float>(b.X - a.X) / static_cast<float>(b.Y - a.Y);
    const float x = static_cast<float>(a.X + MILIEU_DU_PIXEL) + std::min(dx + 1, 0.0F);
    return {a.Y, b.Y - 1, x, dx, std::max(std::abs(dx) - 1, 0.0F)};
}

// The one that starts first comes last, to be taken from the back.
Aretes Aretes_en_attente(Polygone vertices)
{
    Aretes edges;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (const Point previous = i == 0 ? vertices.back() : vertices[i - 1];
            previous.Y != vertices[i].Y)
            edges.push_back(fill_edge_structure(previous, vertices[i]));
    std::ranges::stable_sort(edges, std::greater{}, &edge_structure::top);
    return edges;
}

// Two sides that leave the same vertex are told apart by where they are half a row further down.
void add_edge(Aretes& active, const edge_structure& edge)
{
    const auto ahead = [](const edge_structure& e) { return e.x + (e.w + e.dx) / 2; };
    active.insert(std::ranges::find_if(
                      active, [&](const auto& other) { return ahead(other) >= ahead(edge); }),
                  edge);
}

// Calls write(y, left, end) for each run of the row, `end` being the first column past it.
template <typename Writer>
void Remplir_la_ligne(const Aretes& active, int y, Writer write)
{
    for (std::size_t i = 1; i < active.size(); i += 2) {
        const int left = Max(static_cast<int>(active[i - 1].x), Limite_Gauche);
        const int right = Min(static_cast<int>(active[i].x + active[i].w), Limite_Droite);
        if (left <= right)
            write(y, left, right + 1);
    }
}

// Sides seldom cross, so local exchanges keep them in order.
void Quitter_la_ligne(Aretes& active, int y)
{
    const auto middle = [](const edge_structure& e) { return e.x + e.w / 2; };
    std::erase_if(active, [=](const edge_structure& edge) { return edge.bottom <= y; });
    for (std::size_t i = 0; i < active.size(); ++i) {
        active[i].x += active[i].dx;
        for (std::size_t j = i; j > 0 && middle(active[j - 1]) > middle(active[j]); --j)
            std::swap(active[j - 1], active[j]);
    }
}

// Calls write(y, left, end) for each run of each row, from the top.
template <typename Writer>
void Parcourir_le_polygone(Polygone vertices, Writer write)
{
    const Rectangle box = Cadre_du_polygone(vertices);
    Aretes waiting = Aretes_en_attente(vertices);
    Aretes active;
    for (int y = box.Y; y < box.Fin_Y() && y <= Limite_Bas; ++y) {
        for (; !waiting.empty() && waiting.back().top == y; waiting.pop_back())
            add_edge(active, waiting.back());
        if (y >= Limite_Haut)
            Remplir_la_ligne(active, y, write);
        Quitter_la_ligne(active, y);
    }
}

} // namespace

Rectangle Cadre_du_polygone(Polygone vertices)
{
    Rectangle box;
    for (const Point vertex : vertices)
        box = Englobant(box, Rectangle_entre(vertex, vertex));
    return box;
}

void Polyfill_General(Polygone vertices, u8 colour)
{
    Parcourir_le_polygone(vertices, [=](int y, int left, int end) {
        for (int x = left; x < end; ++x)
            Pixel_figure(x, y, colour);
    });
}

void Polyfill(Polygone vertices, u8 colour)
{
    Pixel_figure = Afficher_pixel;
    Parcourir_le_polygone(
        vertices, [=](int y, int left, int end) { Afficher_plage(left, y, end - left, colour); });
    const Rectangle box = Cadre_du_polygone(vertices);
    Mettre_Ecran_A_Jour({0, box.Y, Zone_image().Largeur, box.Hauteur});
}
