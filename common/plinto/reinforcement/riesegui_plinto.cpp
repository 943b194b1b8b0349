#include "common/plinto/reinforcement/riesegui_plinto.h"

#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "runtime/text.h"

namespace dunor {

namespace {

void aggiungi(std::string& testo, int n, int fi) {
    const std::string t = std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi);
    testo = testo.empty() ? t : SommaFerri(testo, t);
}

}  // namespace

SommeFerriPlinto SommaFerriPlinto(const StatoArmature& a, int NumFerriDirX) {
    SommeFerriPlinto s;
    const FerriLongTab& f = a.Ferri;
    for (int i = 1; i <= a.NumFerri; ++i) {
        SommeDirezionePlinto& d = i <= NumFerriDirX ? s.X : s.Y;
        const std::string tipo{rt::trim(f.TipoFerro(i).str())};
        const int n = f.NumFerriGruppo(i), fi = f.Diametro(i);
        const double area = n * static_cast<double>(AreaFerro(fi));
        if (tipo == "dir_inf") {
            d.AreaFerri += area;
            aggiungi(d.ArmFlessione, n, fi);
            d.NumFerri += n;
        } else if (tipo == "pie_med") {
            d.AreaPiegati += area;
            aggiungi(d.TestoPiegatiMed, n, fi);
        } else if (tipo == "pie_inf") {
            d.AreaPiegati += area;
            aggiungi(d.TestoPiegati, n, fi);
            d.NumPiegati += n;
        } else if (tipo == "sta_pli") {
            d.AreaStaffeFornita += area;
            aggiungi(d.ArmStaffe, n, fi);
        }
    }
    return s;
}

RiverificaPlinto RiEseguiPlinto(const RisultatiPlinto& run, const DatiPlinto& d, const StatoArmature& a,
                                int NumFerriDirX) {
    RiverificaPlinto e;
    if (!run.Riuscito || !run.Progetto.Riuscito) {
        e.Messaggio = "Eseguire il calcolo del plinto prima di aggiornare i calcoli.";
        return e;
    }
    if (NumFerriDirX < 0 || NumFerriDirX > a.NumFerri || a.NumFerri > a.Ferri.Capacita()) {
        e.Messaggio = "Le armature del plinto non corrispondono al calcolo: eseguire di nuovo il calcolo.";
        return e;
    }
    e.Somme = SommaFerriPlinto(a, NumFerriDirX);
    RisultatiPlinto r = run;
    ProgettoPlinto& p = r.Progetto;
    const SommeDirezionePlinto& x = e.Somme.X;
    const SommeDirezionePlinto& y = e.Somme.Y;
    p.AreaFerriX = x.AreaFerri;
    p.AreaFerriY = y.AreaFerri;
    p.ArmFlessioneX = x.ArmFlessione;
    p.ArmFlessioneY = y.ArmFlessione;
    p.NumFerriX = x.NumFerri;
    p.NumFerriY = y.NumFerri;
    p.NumPiegatiX = x.NumPiegati;
    p.NumPiegatiY = y.NumPiegati;
    p.TestoPiegatiX = x.TestoPiegati;
    p.TestoPiegatiY = y.TestoPiegati;
    p.AreaStaffeFornitaX = x.AreaStaffeFornita;
    p.AreaStaffeFornitaY = y.AreaStaffeFornita;
    p.ArmStaffeX = x.ArmStaffe;
    p.ArmStaffeY = y.ArmStaffe;

    // The checks with the bars as placed: every bent-up bar of a direction (middle or bottom)
    // resists its shear; punching takes those of both directions. The punching resistance
    // without bars stays the run's (it reads the bars the design required).
    IngressoVerifichePlinto in = IngressoVerificheDa(d, run);
    in.AreaFerriX = x.AreaFerri;
    in.AreaFerriY = y.AreaFerri;
    in.AreaPiegatiTaglioX = x.AreaPiegati;
    in.AreaPiegatiTaglioY = y.AreaPiegati;
    r.Verifiche = VerificaPlinto(in, run.MaterialiProgetto);
    if (in.MetodoCalcolo == 1) {
        r.Verifiche.VRd3Punzonamento = r.Verifiche.VRd1Punzonamento + std::numbers::sqrt2 / 2 * run.MaterialiProgetto.Fyd *
                                                                          (x.AreaPiegati + y.AreaPiegati);
    }
    e.Risultati = std::move(r);
    e.Riuscito = true;
    return e;
}

}  // namespace dunor
