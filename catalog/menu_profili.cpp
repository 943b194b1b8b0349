#include "catalog/menu_profili.h"

#include <string>

#include "catalog/catalogo_profili.h"

namespace dunor {

namespace {

// One submenu of the tree: its caption and control name, the family of its leaves (none for a
// submenu that only opens others) and, nested, the submenus that follow its leaves.
struct NodoMenu {
    const char* Caption;
    const char* Nome;
    const char* Parola;  // key word of the family, or nullptr
    std::vector<NodoMenu> Figli;
};

const std::vector<NodoMenu>& albero_i() {
    static const std::vector<NodoMenu> a{
        {"IPE", "MNU_Profili_IPEuni", "IPE", {}},
        {"IPN", "MNU_Profili_IPN_", "IPN", {}},
        {"IPE A", "MNU_Profili_IPEA_", "IPEA", {}},
        {"IPE O", "MNU_Profili_IPEO_", "IPEO", {}},
        {"IPEX", "MNU_Profili_IPEX_", "IPEX", {}},
    };
    return a;
}

const std::vector<NodoMenu>& albero_h() {
    static const std::vector<NodoMenu> a{
        {"HE A", "MNU_Profili_HEA_", "HEA", {{"Profili HEA non prodotti in Italia", "MNU_Profili_HEAnon_", "HEAnon", {}}}},
        {"HE B", "MNU_Profili_HEB_", "HEB", {{"Profili HEB non prodotti in Italia", "MNU_Profili_HEBnon_", "HEBnon", {}}}},
        {"HE M", "MNU_Profili_HEM_", "HEM", {{"Profili HEM non prodotti in Italia", "MNU_Profili_HEMnon_", "HEMnon", {}}}},
        {"HD", "MNU_Profili_HD_", "HD", {}},
        {"HE AA", "MNU_Profili_HEAA_", "HEAA", {}},
        {"HEX", "MNU_Profili_HEX_", "HEX", {}},
        {"HL", "MNU_Profili_HL_", "HL", {}},
        {"HP", "MNU_Profili_HP_", "HP", {}},
        {"UB", "MNU_Profili_UB_", "UB", {}},
        {"UC", "MNU_Profili_UC_", "UC", {}},
        {"W", "MNU_Profili_W_", "W", {}},
    };
    return a;
}

const std::vector<NodoMenu>& albero_saldati() {
    static const std::vector<NodoMenu> a{
        {"Simmetrici", "MNU_Profili_DoppioT_Sald_Simm", nullptr,
         {{"ISE", "MNU_Profili_DoppioT_Sald_Simm_ISE_", "ISE", {}},
          {"HSA", "MNU_Profili_DoppioT_Sald_Simm_HSA_", "HSA", {}},
          {"HSE", "MNU_Profili_DoppioT_Sald_Simm_HSE_", "HSE", {}},
          {"HSH", "MNU_Profili_DoppioT_Sald_Simm_HSH_", "HSH", {}},
          {"HSL", "MNU_Profili_DoppioT_Sald_Simm_HSL_", "HSL", {}},
          {"HSU", "MNU_Profili_DoppioT_Sald_Simm_HSU_", "HSU", {}}}},
    };
    return a;
}

void costruisci(MenuProfili& m, platform::Menu& genitore, const NodoMenu& n) {
    auto sotto = std::make_unique<platform::Menu>(genitore, n.Nome);
    platform::Menu& s = *sotto;
    s.SetCaption(n.Caption);
    platform::attach_view(s);  // built after the form loaded: the back end has to be told
    m.Sottomenu.push_back(std::move(sotto));
    if (n.Parola) {
        const FamigliaProfili* f = FamigliaDaParola(n.Parola);
        const TabellaProfili* t = f ? CatalogoProfili.tabella(*f) : nullptr;
        if (f && t) {
            auto voci = std::make_unique<platform::ControlArray<platform::Menu>>(s, std::string(f->Menu));
            for (std::size_t i = 0; i < t->Righe.size(); ++i) {
                platform::Menu& v = voci->add(static_cast<int>(i + 1));
                v.SetCaption(t->Righe[i].Didascalia);
                platform::attach_view(v);
            }
            voci->on(&platform::Menu::Click, [f](int Index) { EseguiProfilo(*f, Index); });
            m.Voci.push_back(std::move(voci));
        }
    }
    for (const NodoMenu& figlio : n.Figli) costruisci(m, s, figlio);
    bool vuoto = true;
    for (const platform::Menu* v : s.items()) vuoto = vuoto && !v->Enabled();
    s.SetEnabled(!vuoto);
}

}  // namespace

MenuProfili::~MenuProfili() {
    Voci.clear();
    while (!Sottomenu.empty()) Sottomenu.pop_back();
}

int MenuProfili::numero_voci() const {
    int n = 0;
    for (const auto& v : Voci) n += v->Count();
    return n;
}

std::unique_ptr<MenuProfili> CostruisciMenuProfili(platform::Menu& profili_i, platform::Menu& profili_h,
                                                   platform::Menu& saldati) {
    auto m = std::make_unique<MenuProfili>();
    for (const NodoMenu& n : albero_i()) costruisci(*m, profili_i, n);
    for (const NodoMenu& n : albero_h()) costruisci(*m, profili_h, n);
    for (const NodoMenu& n : albero_saldati()) costruisci(*m, saldati, n);
    return m;
}

}  // namespace dunor
