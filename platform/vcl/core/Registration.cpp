// What window descriptions need of this floor: its component classes by
// name, the names of colours and character sets, and the forms of the
// application for references into other forms ("Form2.Button1").
#include "ClassRegistry.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "IdentMap.h"
#include "Reader.h"
#include "StdCtrls.h"

namespace {

constexpr TIdentMapEntry CharsetNames[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"},   {DEFAULT_CHARSET, "DEFAULT_CHARSET"}, {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},              {128, "SHIFTJIS_CHARSET"},            {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},           {134, "GB2312_CHARSET"},              {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},           {162, "TURKISH_CHARSET"},             {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},          {178, "ARABIC_CHARSET"},              {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"},         {222, "THAI_CHARSET"},                {238, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

TComponent* FindForm(std::string_view name)
{
    for (TCustomForm* form : AllForms())
        if (SameText(form->Name(), name)) return form;
    return nullptr;
}

const bool Registered = [] {
    RegisterClasses({__classid<TForm>(), __classid<TButton>(), __classid<TLabel>(), __classid<TMemo>(),
                     __classid<TPanel>(), __classid<TImage>(), __classid<TSplitter>(), __classid<TFont>(),
                     __classid<TPicture>(), __classid<TBitmap>(), __classid<TIcon>()});
    RegisterIntegerConsts(TypeInfo<TColor>(), IdentToColor, ColorToIdent);
    RegisterIntegerConsts(TypeInfo<TFontCharset>(), CharsetNames);
    RegisterFindGlobalComponentProc(FindForm);
    return true;
}();

} // namespace
