#include "common/cantilevers/armature/allinea_blocco_sbalzi.h"

namespace dunor {

void AllineaBloccoCopriferro(StaffeTab& s, int j, double y, double altezza) {
    const double dy = y - s.YVerticeBlocco(j, 1);
    s.YVerticeBlocco(j, 1) = s.YVerticeBlocco(j, 2) = y;
    s.YVerticeBlocco(j, 3) = s.YVerticeBlocco(j, 4) = y - altezza;
    s.YEtichettaBlocco(j) = s.YEtichettaBlocco(j) + dy;
}

void AllineaBloccoFilo(StaffeTab& s, int j, double x1, double x2) {
    const double dx = x1 - s.XVerticeBlocco(j, 1);
    s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = x1;
    s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = x2;
    s.XEtichettaBlocco(j) = s.XEtichettaBlocco(j) + dx;
    s.XEtichettaPosBlocco(j) = s.XEtichettaPosBlocco(j) + dx;
}

}  // namespace dunor
