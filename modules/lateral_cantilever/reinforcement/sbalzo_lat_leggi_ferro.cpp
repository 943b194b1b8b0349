#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_leggi_ferro.h"

#include "common/bars/disposizione_ferri.h"
#include "common/bars/righe_ferri.h"
#include "common/cantilevers/armature/armature_contrappeso.h"

namespace dunor {

std::optional<EstremiPieInf> EstremiPieInfSbalzoLat(int tipo_estremi) {
    switch (tipo_estremi) {
        case 1: return EstremiPieInf{180, 0};
        case 2: return EstremiPieInf{225, 315};
        case 3: return EstremiPieInf{270, 0};
        case 4: return EstremiPieInf{2700, 270180};
        default: return std::nullopt;
    }
}

namespace {

double Barra(StatoArmature& a, std::string_view k, const ContestoFerroSbalzoLat& c) {
    FerriLongTab& f = a.Ferri;
    const int i = a.NumFerri;
    f.NumPosizione(i) = i;
    EtichetteInizialiFerro(f, i);
    a.TipoSelezione = "Long";
    a.FerroSel = i;
    const TipoFerroSbalzoLat* t = nullptr;
    for (const auto& voce : kTipiFerroSbalzoLat)
        if (voce.tipo == k) t = &voce;
    if (!t) return 0;
    f.TipoFerro(i) = k;
    f.DescrizioneFerro(i) = t->descrizione;
    f.NumVertici(i) = t->vertici;
    f.NumFerriGruppo(i) = 2;
    f.Diametro(i) = c.FiMinPrinc;
    f.LancSin(i) = f.LancDes(i) = t->ancorato ? c.AncorDiritto : 0;
    f.SpessoreLinea(i) = 2;
    f.ColoreFerro(i) = 0;
    f.StatoFerro(i) = 1;
    if (t->vertici == 2) {
        f.XVertice(i, 1) = c.X0;
        f.XVertice(i, 2) = c.X0 + c.LungContrappeso;
        f.YVertice(i, 1) = f.YVertice(i, 2) = c.YCursore;
    }
    if (k == "pie_inf")
        if (const auto e = EstremiPieInfSbalzoLat(c.TipoEstremi)) {
            f.EstremoSin(i) = e->sinistro;
            f.EstremoDes(i) = e->destro;
        }
    return LunghezzaEtichettaFerro(f, i);
}

}  // namespace

double LeggiFerroSbalzoLat(StatoArmature& a, std::string_view tipo, std::optional<double> inizio,
                           std::optional<double> fine, const ContestoFerroSbalzoLat& c) {
    if (!TipoBlocco(tipo)) return Barra(a, tipo, c);
    BloccoContrappeso b;
    b.x0 = c.X0;
    b.y0 = c.Y0;
    b.inizio = inizio.value_or(0);
    b.fine = fine.value_or(c.LungContrappeso);
    b.copriferro = c.Copriferro;
    b.altezza = c.DistFerriContrappeso;
    b.passo = c.PassoStaffe;
    b.gancio = c.AncStaf;
    b.diametro = c.FiMinStaf;
    b.h = c.AltezzaPos;
    const int j = a.NumStaffe;
    BloccoStaffeContrappeso(a, j, b);
    a.Staffe.TipoBlocco(j) = tipo;
    return 0;
}

}  // namespace dunor
