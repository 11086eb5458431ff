// The order of a reduced palette: runs of close hues, each from dark to light.
#pragma once

#include "picture_files/median_cut.hpp"

// Clusters that tie keep their order.
Liste_clusters CS_Trier_par_chrominance(const Liste_clusters& clusters);
