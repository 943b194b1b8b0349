#include "modules/plane_frame/report/telaio_computo_materiali.h"

#include "common/util/vettori.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

double VolumeCalcestruzzoTelaio(const GeometriaTelaioCm& g) {
    double V = 0;
    for (int j = 1; j <= g.NumImpalcati; ++j) {
        for (int i = 1; i <= g.NumPilastri; ++i)
            V += g.LuceRitto[u(j)] * g.BaseRitto[u(j)][u(i)] * g.AltezzaRitto[u(j)][u(i)] / 1e6;
        for (int k = 1; k <= g.NumCampate; ++k)
            V += (g.LuceTrave[u(k)] - g.BaseRitto[u(j)][u(k)] / 2 - g.BaseRitto[u(j)][u(k + 1)] / 2) *
                 g.BaseTrave[u(j)][u(k)] * g.AltezzaTrave[u(j)][u(k)] / 1e6;
    }
    return V;
}

ComputoMaterialiTelaio ComputoMaterialiDa(const GeometriaTelaioCm& g, double peso_ferri, double peso_spec_cls) {
    ComputoMaterialiTelaio c;
    c.PesoFerri = peso_ferri;
    c.Volume = VolumeCalcestruzzoTelaio(g);
    // A frame without concrete has no ratio to print: no division by zero, no number made up.
    if (c.Volume > 0) {
        if (peso_spec_cls > 0) c.Percentuale = 100 * peso_ferri / (peso_spec_cls * c.Volume);
        c.Incidenza = peso_ferri / c.Volume;
    }
    return c;
}

ComputoMaterialiTelaio CapitoloComputoMaterialiTelaio(ScrittoreTelaio& w) {
    const ComputoMaterialiTelaio c = ComputoMaterialiDa(GeometriaInCm(w.r.Telaio), w.c.Computo ? w.c.Computo->PesoTotaleFerri : 0,
                                                        w.c.MaterialiRun.PesoSpecCls);
    const auto rapporto = [](const std::optional<double>& v) {
        return v ? relazione::ScrittoreRelazione::F(*v, "0.00") : std::string("\xE2\x80\x94");
    };
    w.acapo(2);
    w.titolo("COMPUTO MATERIALI ", 2);
    // The units of this chapter are the same in both unit systems.
    w.linea(-21, "Armatura (" + w.c.TestoAcciaio + ")", "[kg] ", rt::number_text(ArrotondaEccesso(c.PesoFerri)));
    w.linea(-24, "Calcestruzzo (classe " + w.c.MaterialiRun.ClasseCls + ")", "[m\xC2\xB3] ",
            relazione::ScrittoreRelazione::F(c.Volume, "0.00"), 2);
    w.linea(-19, "Percentuale di armatura in peso", "[%] ", rapporto(c.Percentuale));
    w.linea(-45, "Incidenza peso armatura sul volume cls", "[kg/m\xC2\xB3] ", rapporto(c.Incidenza));
    return c;
}

}  // namespace dunor
