#include "approvals/approval_kinds.h"

namespace deruriro::approvals {

const KindDescriptor& kindOf(DocumentKind kind)
{
    static const KindDescriptor leave{DocumentKind::Leave,
                                      u"SREST"_qs,
                                      u"srno"_qs,
                                      u"rsalesno"_qs,
                                      u"rsdate"_qs,
                                      u"sender"_qs,
                                      {},
                                      u"SREST_SS"_qs,
                                      u"S無未核准請假單"_qs,
                                      false,
                                      false,
                                      u"請假單:"_qs,
                                      u",煩請簽核人員進行請假簽核處理"_qs,
                                      u"  請假單號:"_qs};
    static const KindDescriptor outside{DocumentKind::OutsideWork,
                                        u"OUTSIDE"_qs,
                                        u"outsno"_qs,
                                        u"osalesno"_qs,
                                        u"osdate"_qs,
                                        u"sender"_qs,
                                        {},
                                        u"OUTSIDE_CV"_qs,
                                        u"S無未核准請假單"_qs,
                                        false,
                                        false,
                                        u"外出單:"_qs,
                                        u",煩請簽核人員進行外出簽核處理"_qs,
                                        u"  外出單號:"_qs};
    // The overtime subject keeps the leave wording (請假簽核) word for word.
    static const KindDescriptor overtime{DocumentKind::Overtime,
                                         u"OVERWORK"_qs,
                                         u"srno"_qs,
                                         u"asalesno"_qs,
                                         u"asdate"_qs,
                                         u"chksales"_qs,
                                         u"OVERITEM"_qs,
                                         u"OVERWORK_SS"_qs,
                                         u"S無未核准加班資料"_qs,
                                         true,
                                         true,
                                         u"加班管理單:"_qs,
                                         u",煩請簽核人員進行請假簽核處理"_qs,
                                         u"  加班管理單號:"_qs};
    switch (kind) {
    case DocumentKind::Leave: return leave;
    case DocumentKind::OutsideWork: return outside;
    case DocumentKind::Overtime: break;
    }
    return overtime;
}

} // namespace deruriro::approvals
