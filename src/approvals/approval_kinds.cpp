/*
 * Supplies the fixed data that lets one set of chain rules serve three document kinds. Each
 * descriptor is a function-local static, built on the first call and alive until the program ends,
 * so callers may hold on to the reference. The texts are kept as marked source literals and
 * translated only when `kindText` is called, so a change of language needs no rebuilt descriptor.
 * The initialisers are positional and must follow the member order of KindDescriptor.
 */
#include "approvals/approval_kinds.h"

#include <QCoreApplication>

namespace deruriro::approvals {

const KindDescriptor& kindOf(DocumentKind kind)
{
    // The empty braces are `stampedLines`, which switches off line stamping; the two flags after
    // the message are `skipsApproved` and `defaultNeedsLogin`, in that order. Column names come
    // from prefix plus slot number, so slot 2 reads `rsalesno2` and `rsdate2`.
    static const KindDescriptor leave{DocumentKind::Leave,
                                      u"SREST"_qs,
                                      u"srno"_qs,
                                      u"rsalesno"_qs,
                                      u"rsdate"_qs,
                                      u"sender"_qs,
                                      {},
                                      u"SREST_SS"_qs,
                                      QT_TRANSLATE_NOOP("approvals::approval_kinds", "無未核准請假單"),
                                      false,
                                      false,
                                      QT_TRANSLATE_NOOP("approvals::approval_kinds", "請假單:"),
                                      QT_TRANSLATE_NOOP("approvals::approval_kinds", ",煩請簽核人員進行請假簽核處理"),
                                      QT_TRANSLATE_NOOP("approvals::approval_kinds", "  請假單號:")};
    // The document number is in `outsno` here, while the other two kinds use `srno`, so lookups
    // have to go through `key`.
    static const KindDescriptor outside{DocumentKind::OutsideWork,
                                        u"OUTSIDE"_qs,
                                        u"outsno"_qs,
                                        u"osalesno"_qs,
                                        u"osdate"_qs,
                                        u"sender"_qs,
                                        {},
                                        u"OUTSIDE_CV"_qs,
                                        QT_TRANSLATE_NOOP("approvals::approval_kinds", "無未核准請假單"),
                                        false,
                                        false,
                                        QT_TRANSLATE_NOOP("approvals::approval_kinds", "外出單:"),
                                        QT_TRANSLATE_NOOP("approvals::approval_kinds", ",煩請簽核人員進行外出簽核處理"),
                                        QT_TRANSLATE_NOOP("approvals::approval_kinds", "  外出單號:")};
    // The overtime subject keeps the leave wording (請假簽核) word for word.
    static const KindDescriptor overtime{DocumentKind::Overtime,
                                         u"OVERWORK"_qs,
                                         u"srno"_qs,
                                         u"asalesno"_qs,
                                         u"asdate"_qs,
                                         u"chksales"_qs,
                                         u"OVERITEM"_qs,
                                         u"OVERWORK_SS"_qs,
                                         QT_TRANSLATE_NOOP("approvals::approval_kinds", "無未核准加班資料"),
                                         true,
                                         true,
                                         QT_TRANSLATE_NOOP("approvals::approval_kinds", "加班管理單:"),
                                         QT_TRANSLATE_NOOP("approvals::approval_kinds", ",煩請簽核人員進行請假簽核處理"),
                                         QT_TRANSLATE_NOOP("approvals::approval_kinds", "  加班管理單號:")};
    // Without a default label, compilers can warn when a new kind has no case. Overtime breaks out
    // to the last return, which gives the function a value on every path.
    switch (kind) {
    case DocumentKind::Leave: return leave;
    case DocumentKind::OutsideWork: return outside;
    case DocumentKind::Overtime: break;
    }
    return overtime;
}

// The context string must equal the one in the QT_TRANSLATE_NOOP marks above; under another
// context the lookup finds nothing and the source text is shown untranslated.
QString kindText(const char* text) { return QCoreApplication::translate("approvals::approval_kinds", text); }

} // namespace deruriro::approvals
