<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>AboutScreen</name>
    <message>
        <source>關於OrvaneERP管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>軟體名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版        序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>調整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離開</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddcardScreen</name>
    <message>
        <source>Orvane刷卡鐘管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今天日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>門禁卡號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班        別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本月出勤記錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假日加班時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遲  到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>早  退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>事假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喪假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公傷假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特休假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>婚假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>產假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡完成十秒後,本畫面會自動清除,此時即可繼續</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料下載</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>當日出勤狀況表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤狀況日報表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>還原空白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離開</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddmailScreen</name>
    <message>
        <source>郵件傳送視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代        號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>類別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名&#x3000;&#x3000;稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主      題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>郵件附件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輸選擇附件檔案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>內      容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離開</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressFileScreen</name>
    <message>
        <source>全省地址資料檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressInputScreen</name>
    <message>
        <source>地址輸入法</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressMaintenanceScreen</name>
    <message>
        <source>全省地址維護處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縣  市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按滑鼠二下可瀏覽資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鄉鎮市區</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代入資料說明：1.當[縣市][鄉鎮市區]空白,則代入[縣市]。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.當[縣市]有輸入,而[鄉鎮市區]空白,則代入此[縣市]項下的[鄉鎮市區]。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.當[縣市]及[鄉鎮市區]皆有輸入,則代入此[縣市]及[鄉鎮市區]項下的[路村街]。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代入資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地址轉檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離開</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdjustWindow</name>
    <message>
        <source>調整視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>調  整  項  目</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AllrptsetScreen</name>
    <message>
        <source>報表整批重置處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系統需在專用模式下方可使用本功能，請確認無使用者使用</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicantNumberDialog</name>
    <message>
        <source>人才資料輸入視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人才編號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApprovalBlock</name>
    <message>
        <source>簽核人員1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簽核人員2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簽核人員3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簽核人員4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簽核人員5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentWindow</name>
    <message>
        <source>資料類別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附件摘要</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttendanceTotalsDialog</name>
    <message>
        <source>出勤累計重新計算視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤期間 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算類別</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchMailScreen</name>
    <message>
        <source>員工整批郵件發送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>郵遞區號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地        址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(空白表全部)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主旨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>發送內容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全選</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全選/全不選</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查詢資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束作業</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrcSearch</name>
    <message>
        <source>刷卡記錄查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查詢明細</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入期間從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrcardFile</name>
    <message>
        <source>出勤刷卡資料匯入處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檔案名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrcardScreen</name>
    <message>
        <source>刷卡記錄管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料匯入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BulkFillWindow</name>
    <message>
        <source>員工資料整批代入</source>
        <translation>Fill in employees at once</translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation>Employee from</translation>
    </message>
    <message>
        <source>職等代號 從</source>
        <translation>Job grade from</translation>
    </message>
    <message>
        <source>計薪方式</source>
        <translation>Pay type</translation>
    </message>
    <message>
        <source>月薪</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>日薪</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>時薪</source>
        <translation>Hourly</translation>
    </message>
    <message>
        <source>計件</source>
        <translation>Piece rate</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>部        門</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>(空白表示全部)</source>
        <translation>(blank for all)</translation>
    </message>
    <message>
        <source>排除不刷卡者</source>
        <translation>Exclude staff who do not punch</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ButtonPager</name>
    <message>
        <source>上頁</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>下頁</source>
        <translation>PgDn</translation>
    </message>
</context>
<context>
    <name>CardListScreen</name>
    <message>
        <source>員工門禁卡號查詢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料型態</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在職員工</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離職員工</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部        門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(空白表示全部)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardReportScreen</name>
    <message>
        <source>臨時卡領用明細表列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領用單號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領用日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依領用單號分別列印</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardSearch</name>
    <message>
        <source>臨時卡領用資料查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領用單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>臨時卡號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領用日期查詢範圍 從:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChainApprovalScreen</name>
    <message>
        <source>請假核准管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全選</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料代入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全不選</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoiceButtons</name>
    <message>
        <source>最多只能選%1項</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockImportScreen</name>
    <message>
        <source>出勤匯入處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(空白表全部)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意!!若有臨時卡使用資料或跨夜資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請於執行此匯入功能前輸入完畢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以便判斷正確出勤資料!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandConsoleScreen</name>
    <message>
        <source>後端資料庫查詢及更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>命令視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後檯命令區</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select  Insert  Update  Delete  (SQL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查詢命令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查詢開檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新命令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前端命令區</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use  Browse  Locate   Delete  (DBF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>執行命令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>瀏纜資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程式名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編修程式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>瀏覽檔案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束作業</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本系統未設定資料庫伺服器,後檯命令無法執行</source>
        <translation>This installation has no database server: the back-end commands cannot run.</translation>
    </message>
</context>
<context>
    <name>ConversionOptionsDialog</name>
    <message>
        <source>轉檔處理視窗</source>
        <translation>File conversion window</translation>
    </message>
    <message>
        <source>檔案格式:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>檔案名稱:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>頁次:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請輸入頁次範圍,且以一分開(如 5-9)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyReportScreen</name>
    <message>
        <source>人員出勤狀況日報表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列印方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依部門列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編組列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期+人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人員+日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>僅印異常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(遲到,早退,請假,曠職)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編組單號 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSheetPrintScreen</name>
    <message>
        <source>員工資料列印視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayListScreen</name>
    <message>
        <source>當日出勤狀況表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日        期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列印方式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依部門列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明：此報表資料來源為刷卡記錄管理系統，主要目的在於顯示當日有無刷卡</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayWindow</name>
    <message>
        <source>上班時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班進</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遲到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>早退</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayinScreen</name>
    <message>
        <source>出勤記錄管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不自動計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入檔名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速調</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayinSearch</name>
    <message>
        <source>出勤資料查詢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期查詢範圍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>從:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayinsalesScreen</name>
    <message>
        <source>出勤記錄管理速調</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不自動計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不自動計算遲到、加班、早退....等時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帶入資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放棄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>調整劃面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>總計計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遲到(分)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>早退(分)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>註        記</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepartmentScreen</name>
    <message>
        <source>部門資料建立</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>層級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主  管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1天工時基準</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說    明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DitranScreen</name>
    <message>
        <source>人員調班異動管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異動單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日        期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EducationQueryScreen</name>
    <message>
        <source>員工學歷專長查詢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部        門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(空白表示全部)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>學        歷:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國小以下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>專科</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大學</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>碩士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>博士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>專        長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>駕駛執照:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>機車</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>汽車</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>語言能力:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>台語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排除離職</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeAttendanceScreen</name>
    <message>
        <source>人員出勤記錄列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假換算時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(按F4中斷列印)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeListScreen</name>
    <message>
        <source>員工基本資料表列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年        資 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(年資0至0表全部/生日空白表全部)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料類別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在職</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離職</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排序方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到職日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通訊地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年資</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勞退類別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舊制</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeScreen</name>
    <message>
        <source>員工資料建立系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帶人才</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按此鍵可參考人才資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建檔日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已轉出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>點選此鈕,開窗及瀏覽不會顯示此筆資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性        別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按滑鼠右鍵參閱本欄輸入說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>證號別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已婚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扶養人數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>眷口人數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>學        歷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>專        長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到職日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離職日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戶籍地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按此鈕將出現地址輸入法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通訊地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>郵遞區號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國內有無住所</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電  話</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>傳  真</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行動電話</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B.B.CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>聯 絡 人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關        係</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>聯絡人電話</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>門禁卡號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>薪資設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部        門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文職稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文職稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>薪  資  別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>發薪方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半月薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無限制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不計薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領薪方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉帳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自領</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班刷卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底        薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勞保保額</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加保日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健保保額</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近調薪日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全勤獎金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計  全  勤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班費率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計  加  班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>課稅方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固定稅額</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比        率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉帳帳號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戶        名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>銀        行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留職停薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留職停薪期間 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特休天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年        資</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>＝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>薪資項目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!注意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加項與減項分別不可超過20項</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>詳細資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>個人資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>體重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公斤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國籍資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出 生 地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國 籍-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>護 照-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國 籍-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>護 照-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宗 教-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宗 教-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兵役資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兵役狀況</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>役畢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未役</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免役</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退伍日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兵役種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>專業技能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>駕駛執照</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>機車</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>汽車</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>語言能力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>台語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>興趣嗜好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作證資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作期間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准字號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作經歷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>家庭背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>教育訓練</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>備註</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>備        註</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤累計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1類加班(H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2類加班(H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3類加班(H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假日加班(H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遲  到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>早  退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>事假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喪假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公傷假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特休假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>婚假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>產假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按此鍵可將[出勤累計]重新計算或歸零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入薪資結構</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeSearchScreen</name>
    <message>
        <source>員工資料查詢處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通訊電話</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通訊地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到職日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlexibleReportScreen</name>
    <message>
        <source>彈性工時出勤狀況日報表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation>Employee from</translation>
    </message>
    <message>
        <source>列印方式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依部門列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依編組列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排列方式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期+人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人員+日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料型態：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>異常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編組單號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包含非彈性工時班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderCopyScreen</name>
    <message>
        <source>資料庫備份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.執行本功能,系統必需於專用狀況下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.請確認無其他使用者，以免造成資料的流失</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gendbc</name>
    <message>
        <source>注   意</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>執行本功能,系統必需於專用狀況下,</source>
        <translation>run the function,need for Exclusive</translation>
    </message>
    <message>
        <source>請確認無使用者,進入本系統,否則會</source>
        <translation>please check no user enter the system</translation>
    </message>
    <message>
        <source>造成資料遺失,產生系統程式錯誤.</source>
        <translation>Cause loss of data,result system errors</translation>
    </message>
    <message>
        <source>暫存目錄</source>
        <translation>Temp path</translation>
    </message>
    <message>
        <source>執行維護</source>
        <translation>Maintain</translation>
    </message>
    <message>
        <source>結構更新</source>
        <translation>Data update</translation>
    </message>
    <message>
        <source>離     開</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>GetidnoScreen</name>
    <message>
        <source>員工資料查詢選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文姓名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GetsturDialog</name>
    <message>
        <source>薪資結構查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序    號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupPrintScreen</name>
    <message>
        <source>任務編組資料列印視窗</source>
        <translation>Task group data print</translation>
    </message>
    <message>
        <source>編組單號</source>
        <translation>Group No.</translation>
    </message>
</context>
<context>
    <name>HelpPrintScreen</name>
    <message>
        <source>Orvane系統操作說明列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件編號 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpSearch</name>
    <message>
        <source>Orvane操作說明查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編    號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明主題</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpzvScreen</name>
    <message>
        <source>操作說明建立管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編     號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>索引序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明主題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>內    容</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HoldfmtScreen</name>
    <message>
        <source>公休日期設定查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月份</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportScreen</name>
    <message>
        <source>出勤匯入處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檔案名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檔案格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意!!若有臨時卡使用資料,請於執行此匯入功能前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輸入完畢,以便判斷正確出勤資料!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobGradeScreen</name>
    <message>
        <source>職等資料建立</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名    稱</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobgpScreen</name>
    <message>
        <source>任務編組資料建立系統</source>
        <translation>Task group data setup</translation>
    </message>
    <message>
        <source>編組單號</source>
        <translation>Group No.</translation>
    </message>
    <message>
        <source>建檔日期</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>組別名稱</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>專案代號</source>
        <translation>Project code</translation>
    </message>
    <message>
        <source>專案名稱</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>有效期間  從</source>
        <translation>Valid from</translation>
    </message>
    <message>
        <source>至</source>
        <translation>To</translation>
    </message>
    <message>
        <source>備        註</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>項次</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>所屬部門</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>任務職掌</source>
        <translation>Duty</translation>
    </message>
    <message>
        <source>說明</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>KeySearchDialog</name>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LeaveSearch</name>
    <message>
        <source>人員請假登錄資料查詢處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序        號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部        門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名稱</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineViewer</name>
    <message>
        <source>人員請假明細</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>版    本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用識別碼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用者密碼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>進入系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放棄登入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleSettingsScreen</name>
    <message>
        <source>精靈參數設定系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>軟體卡鐘精靈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>審核精靈模組</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>彈性工時精靈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排班排程精靈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>郵件精靈模組</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放棄(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthCrossTabScreen</name>
    <message>
        <source>月份出勤明細表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤年月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>類別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上半月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下半月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤期間 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthRosterScreen</name>
    <message>
        <source>月排班表查詢列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查詢年度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>報表格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>橫式</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeSearchScreen</name>
    <message>
        <source>部門組織結構查詢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組織代號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrgChartPrintScreen</name>
    <message>
        <source>部門組織結構資料查詢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組織代號 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrgChartScreen</name>
    <message>
        <source>部門組織結構管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組織代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組織名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建檔日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>層級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部  門  名 稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說      明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsideLineScreen</name>
    <message>
        <source>員工外出核准管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料代入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsidePrintScreen</name>
    <message>
        <source>外出資料列印視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出單號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsideScreen</name>
    <message>
        <source>員工外出資料管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>處理日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>備註</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsideSearch</name>
    <message>
        <source>員工外出單查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出日期查詢範圍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>從:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvertimeReportScreen</name>
    <message>
        <source>人員加班記錄列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列印方式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依部門列印</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvertimeSearch</name>
    <message>
        <source>加班登錄資料查詢處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序        號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部        門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名稱</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverworkScreen</name>
    <message>
        <source>加班登錄管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序        號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登錄日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連續加班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班期間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>啟日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>迄日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班原因</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>備註說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簽核人員1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簽核人員2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簽核人員3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簽核人員4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簽核人員5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連續加班結轉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePromptDialog</name>
    <message>
        <source>列印頁數選擇視窗</source>
        <translation>Print pages to select</translation>
    </message>
    <message>
        <source>列印頁數:從</source>
        <translation>Print page:From</translation>
    </message>
    <message>
        <source> 至</source>
        <translation> to</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PageRangeDialog</name>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>頁數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請輸入頁數範圍   [例: 1-20]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterScreen</name>
    <message>
        <source>系統參數設定處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系統設定(一)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>單號設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系統設定(二)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayrollLinkScreen</name>
    <message>
        <source>ERP 連結設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERP 連結設定步驟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(一)執行本功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      本功能會與人事薪資資料庫為資料來源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      且會自動刪除本獨立系統使用之資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(二)脫離本功能,執行系統參數設定之</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      人事薪資設定為連結</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      人事路徑設定 例: C:\PAYROLL\DATA\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人事薪資 ── 差勤管理 ── 排班 ── 門禁</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdholdScreen</name>
    <message>
        <source>公休日期明細表列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查詢月份 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodListingScreen</name>
    <message>
        <source>期間請假明細列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編組單號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排序方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期+人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人員+日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假        別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(空白表示全部)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列印方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依部門列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依編組列印</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodReportScreen</name>
    <message>
        <source>期間人員排班明細列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排班期間 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>salesn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>salesno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seeksales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排序方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依部門+日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依員工+日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依部門+員工+日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部        門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seekdept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deptno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deptn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(空白表示全部)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班        別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seekwt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>witem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>worktype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>witemt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhoneListScreen</name>
    <message>
        <source>員工聯絡電話表列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料型態</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在職員工</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離職員工</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排序方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依部門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等代號 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoWindow</name>
    <message>
        <source>照片檔名</source>
        <translation>ImagePath</translation>
    </message>
    <message>
        <source>確定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhraseScreen</name>
    <message>
        <source>片語資料建立</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>片      語       內        容</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PubmsgDetailScreen</name>
    <message>
        <source>發佈詳細內容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離開</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PubmsgScreen</name>
    <message>
        <source>布告欄建立系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>發佈日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公佈內容/訊息內容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>詳細</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>發佈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>訊息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>訊息序</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PubmsgViewScreen</name>
    <message>
        <source>發佈詳細內容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離開</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PunchPrintScreen</name>
    <message>
        <source>刷卡記錄資料列印視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RstdayScreen</name>
    <message>
        <source>班別公休設定管理系統</source>
        <translation>Shift rest-day setting</translation>
    </message>
    <message>
        <source>按此鍵可將此月份固定的週休假日(星期六/星期日)代入</source>
        <translation>Put this month&apos;s fixed weekly rest days (Saturdays and Sundays) in</translation>
    </message>
    <message>
        <source>週休複製</source>
        <translation>Weekends</translation>
    </message>
    <message>
        <source>單號複製</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>序號</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>班別</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>班別名稱</source>
        <translation>Shift name</translation>
    </message>
    <message>
        <source>日曆天數</source>
        <translation>Calendar days</translation>
    </message>
    <message>
        <source>本月應出勤天數</source>
        <translation>Required days</translation>
    </message>
    <message>
        <source>項次</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>公休日期</source>
        <translation>Rest date</translation>
    </message>
    <message>
        <source>說        明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>備        註</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>SaltranScreen</name>
    <message>
        <source>員工基本資料傳輸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異動日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計薪方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;請儘量避免重覆傳輸&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯出路徑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯出檔名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確  定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結  束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaltranfScreen</name>
    <message>
        <source>員工基本資料傳輸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>傳 輸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列 印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取 消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleImportWindow</name>
    <message>
        <source>匯入檔案名稱</source>
        <translation>File to import</translation>
    </message>
    <message>
        <source>瀏覽</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>匯入月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>匯入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SchedulePrintScreen</name>
    <message>
        <source>排班資料列印視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序       號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleSearch</name>
    <message>
        <source>排班資料查詢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序        號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seekset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tradeno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settimen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seeksales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>salesno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>salesn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettimeScreen</name>
    <message>
        <source>排班資料管理系統</source>
        <translation>Schedule data management</translation>
    </message>
    <message>
        <source>複製資料</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>員工資料整批代入</source>
        <translation>Fill in employees at once</translation>
    </message>
    <message>
        <source>代員工</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>月匯入</source>
        <translation>Month import</translation>
    </message>
    <message>
        <source>日匯入</source>
        <translation>Day import</translation>
    </message>
    <message>
        <source>排班單號</source>
        <translation>Schedule No.</translation>
    </message>
    <message>
        <source>處理日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation>Approver</translation>
    </message>
    <message>
        <source>核准</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>核准日期</source>
        <translation>Approved on</translation>
    </message>
    <message>
        <source>說      明</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>ShiftChangeScreen</name>
    <message>
        <source>期間班別異動明細列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異動日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部        門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(空白表示全部)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShiftPrintScreen</name>
    <message>
        <source>班別基本資料列印</source>
        <translation>Shift data print</translation>
    </message>
    <message>
        <source>班別代號 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SrestScreen</name>
    <message>
        <source>人員請假登錄管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登錄日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(非連續假,請分張建立)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假假別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>總天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>啟始日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假原因</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>註記說明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SrestaddScreen</name>
    <message>
        <source>整批假單補單處理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假單批號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連續假</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SrestaddsDialog</name>
    <message>
        <source>連續假資料建立</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假假別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>啟始日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班&#x3000;&#x3000;別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說&#x3000;&#x3000;明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人員名稱</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartForm</name>
    <message>
        <source>首     頁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本流程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡匯出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤結轉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帳號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電腦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系統:  deruriro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關連系統一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關連系統二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關連系統三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關連系統四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關連系統五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人事薪資系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離開系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>公司抬頭設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公司名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公司地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公司電話</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>傳真</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電子信箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公司網址 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確  定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放  棄</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TpcardScreen</name>
    <message>
        <source>臨時卡領用管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領用單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>申請日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領用說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>備        註</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(注意!!同一張臨時卡在一天之內不能給兩人以上使用)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferScreen</name>
    <message>
        <source>出勤資料結轉人事處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結轉日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>僅結轉請假資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消結轉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnapprovedLeaveScreen</name>
    <message>
        <source>期間請假未核明細列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查詢期間 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserIdDialog</name>
    <message>
        <source>使用識別碼</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UserPrintScreen</name>
    <message>
        <source>使用識別碼</source>
        <translation>User ID</translation>
    </message>
</context>
<context>
    <name>UsersScreen</name>
    <message>
        <source>系統權限設定</source>
        <translation>System rights setting</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>提醒精靈權限設定</source>
        <translation>Copy the rights of another user</translation>
    </message>
    <message>
        <source>使用識別碼</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>名        稱</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>使用者密碼</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>地            址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>連絡電話</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>部        門</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>一級主管</source>
        <translation>Supervisor 1</translation>
    </message>
    <message>
        <source>二級主管</source>
        <translation>Supervisor 2</translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation>Employee No.</translation>
    </message>
    <message>
        <source>三級主管</source>
        <translation>Supervisor 3</translation>
    </message>
    <message>
        <source>四級主管</source>
        <translation>Supervisor 4</translation>
    </message>
    <message>
        <source>連續加班結轉</source>
        <translation>Carry continuous overtime forward</translation>
    </message>
    <message>
        <source>可修改單據簽核流程</source>
        <translation>May change the sign-off of documents</translation>
    </message>
    <message>
        <source>備    註</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>請假簽核途程</source>
        <translation>Leave sign-off route</translation>
    </message>
    <message>
        <source>外出簽核途程</source>
        <translation>Outside-work sign-off route</translation>
    </message>
    <message>
        <source>加班簽核途程</source>
        <translation>Overtime sign-off route</translation>
    </message>
    <message>
        <source>USERMARK_V.transadd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USERMARK_V.smmark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WitemScreen</name>
    <message>
        <source>班別資料管理系統</source>
        <translation>Shift data management</translation>
    </message>
    <message>
        <source>說明</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>班別代號</source>
        <translation>Shift code</translation>
    </message>
    <message>
        <source>班別名稱</source>
        <translation>Shift name</translation>
    </message>
    <message>
        <source>上班</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>上班時間</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>遲到檢查</source>
        <translation>Check lateness</translation>
    </message>
    <message>
        <source>允許遲到時間</source>
        <translation>Late grace</translation>
    </message>
    <message>
        <source>(分)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>計算遲到時間</source>
        <translation>Late threshold</translation>
    </message>
    <message>
        <source>上班忘打卡結轉</source>
        <translation>Carry a missing in-punch</translation>
    </message>
    <message>
        <source>上班跨夜</source>
        <translation>Start after midnight</translation>
    </message>
    <message>
        <source>下班</source>
        <translation>End</translation>
    </message>
    <message>
        <source>下班時間</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>早退檢查</source>
        <translation>Check early leave</translation>
    </message>
    <message>
        <source>允許早退時間</source>
        <translation>Early grace</translation>
    </message>
    <message>
        <source>計算早退時間</source>
        <translation>Early threshold</translation>
    </message>
    <message>
        <source>下班忘打卡結轉</source>
        <translation>Carry a missing out-punch</translation>
    </message>
    <message>
        <source>跨夜</source>
        <translation>Crosses midnight</translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation>Cut-off time</translation>
    </message>
    <message>
        <source>上班時數</source>
        <translation>Work hours</translation>
    </message>
    <message>
        <source>(扣除中午休息)</source>
        <translation>(less the noon rest)</translation>
    </message>
    <message>
        <source>休息時間</source>
        <translation>Rest from</translation>
    </message>
    <message>
        <source>至</source>
        <translation>To</translation>
    </message>
    <message>
        <source>休息時數</source>
        <translation>Rest hours</translation>
    </message>
    <message>
        <source>終止時間</source>
        <comment>return window</comment>
        <translation>Return window end</translation>
    </message>
    <message>
        <source>跨日</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>加班進</source>
        <translation>Overtime in</translation>
    </message>
    <message>
        <source>加班出</source>
        <translation>Overtime out</translation>
    </message>
    <message>
        <source>加班跨夜</source>
        <translation>Overtime after midnight</translation>
    </message>
    <message>
        <source>不計加班</source>
        <translation>No overtime</translation>
    </message>
    <message>
        <source>不計假日加班</source>
        <translation>No rest-day overtime</translation>
    </message>
    <message>
        <source>彈性工時</source>
        <translation>Flexible hours</translation>
    </message>
    <message>
        <source>最遲上班時間</source>
        <translation>Latest start</translation>
    </message>
    <message>
        <source>曠職時數</source>
        <translation>Absence hours</translation>
    </message>
    <message>
        <source>忘打卡結轉預設上下班時間</source>
        <translation>A missing punch takes the shift&apos;s time</translation>
    </message>
    <message>
        <source>(範例 :13點12分,時間格式:1312  )</source>
        <translation>(Example: 13:12 is typed 1312)</translation>
    </message>
    <message>
        <source>備    註</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>WorkHoursScreen</name>
    <message>
        <source>員工上班時數總表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查詢月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查詢期間 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>參考公休序號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkarrangeScreen</name>
    <message>
        <source>排班排程處理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排班月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>止日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>點擊可選擇員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>點擊可選擇部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代入資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>瀏灠資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離&#x3000;開</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連&#x3000;續</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中&#x3000;止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後&#x3000;移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刪&#x3000;除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>休&#x3000;假</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清&#x3000;除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>換&#x3000;班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複&#x3000;製</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存&#x3000;檔</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkarrangeiScreen</name>
    <message>
        <source>排班明細輸入視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加  班  進</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加  班  出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公&#x3000;&#x3000;休</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存&#x3000;&#x3000;檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取&#x3000;&#x3000;消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假&#x3000;&#x3000;單</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::approval_block_rules</name>
    <message>
        <source>無修改已審核單據之權限</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::continuous_leave</name>
    <message>
        <source>啟始日與終止日輸入有誤,請檢查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別未輸入,請檢查</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::leave_batch</name>
    <message>
        <source>無請假資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請先將請假單號改為流水號，否則無法整批產生</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假別未輸入請檢查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功!請重存!(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::leave_lines</name>
    <message>
        <source>假別未輸入請檢查</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::leave_searches</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
</context>
<context>
    <name>absence::leave_windows</name>
    <message>
        <source>人員請假登錄資料流覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登錄日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人員請假登錄資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人員請假登錄資料瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::outside_documents</name>
    <message>
        <source>時間格式不合請確認(2400)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號不可為空白,請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::outside_print</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
</context>
<context>
    <name>absence::outside_searches</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
</context>
<context>
    <name>absence::outside_windows</name>
    <message>
        <source>員工外出資料選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>處理日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工外出資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出說明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::shift_change_windows</name>
    <message>
        <source>人員調班異動資料選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異動單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::temporary_card_lists</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
</context>
<context>
    <name>absence::temporary_card_windows</name>
    <message>
        <source>臨時卡領用單號選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領用單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>申請日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領用說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領取日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>臨時卡資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>absence::temporary_cards</name>
    <message>
        <source>項次[%1]之臨時卡號已被使用[領用單號:%2  員工代號:%3],請重新輸入!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::address_conversion</name>
    <message>
        <source>所選擇的資料檔格式不正確，請確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到檔案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>錯誤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地址轉檔處理完成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所選擇的匯入檔格式不正確，請確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入資料中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入資料成功。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::address_input</name>
    <message>
        <source>縣   市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鄉鎮市區</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路 村 街</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::address_level_window</name>
    <message>
        <source>縣市資料瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縣市名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>備註</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::address_maintenance</name>
    <message>
        <source>無此期間資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地址序號已達999999,無法再新增</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔中,請稍候!!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔完成,是否繼續</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::adjust_windows</name>
    <message>
        <source>調整視窗</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::company_title</name>
    <message>
        <source>更新完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::database_maintenance</name>
    <message>
        <source>資料表 %1 無法處理:%2</source>
        <translation>the table %1 cannot be processed: %2</translation>
    </message>
    <message>
        <source>資料庫 %1 沒有資料表 %2</source>
        <translation>the database %1 has no table %2</translation>
    </message>
    <message>
        <source>資料無法複製到 %1</source>
        <translation>the data cannot be copied to %1</translation>
    </message>
    <message>
        <source>目錄 %1 中沒有任何資料庫,未作結構更新</source>
        <translation>the folder %1 holds no database; nothing was changed</translation>
    </message>
    <message>
        <source>無法建立暫存目錄 %1</source>
        <translation>cannot make a scratch folder in %1</translation>
    </message>
    <message>
        <source>目錄 %1 中沒有資料庫 %2,未作結構更新</source>
        <translation>the folder %1 does not hold the database %2; nothing was changed</translation>
    </message>
    <message>
        <source>資料整理中,請稍後!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料回覆中請稍後!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料庫 %1 結構更新失敗(舊資料仍在,備份於 %2):%3</source>
        <translation>the structure update of %1 failed (its old data are kept, a copy in %2): %3</translation>
    </message>
    <message>
        <source>本系統目前有使用使用中,請使用者離線後,再執行
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::folder_backup</name>
    <message>
        <source>資料庫來源目錄不存在，請先建立</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料庫存放目錄不存在，請先建立</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料庫備份完成，請重新進入系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料庫還原目錄不存在，請先建立</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料庫還原成功，請重新進入系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料還原的暫存清單無法讀取,未作還原</source>
        <translation>the list of a begun restore cannot be read; nothing was restored</translation>
    </message>
    <message>
        <source>檔案 %1 無法還原</source>
        <translation>the file %1 cannot be restored</translation>
    </message>
    <message>
        <source>設定檔無法還原</source>
        <translation>the settings file cannot be restored</translation>
    </message>
    <message>
        <source>備份目錄無法整理完成</source>
        <translation>the backup folder cannot be put in order</translation>
    </message>
    <message>
        <source>請確定其他人員已離開系統，以免造成資料的流失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目錄不可為空白，請輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兩個目錄不可相同，也不可一個在另一個之內</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料庫存放目錄內沒有資料庫檔案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本系統目前有使用使用中,請使用者離線後,再執行
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1資料被暫用，請確定其他人都退出系統</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::module_parameters</name>
    <message>
        <source>不啟動|啟動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否|是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不參考|參考</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[1]軟體卡鐘精靈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[1]審核精靈模組</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[2]請假是否參考核準</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[3]外出是否參考核準</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[4]加班是否參考核準</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不參考|參考|參考以小者計之</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[5]請假簽核途程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[6]外出簽核途程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[7]加班簽核途程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[8]核准人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開放可修改|依登入帳號|依登入帳號可修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[9]核准後以Email通知申請人及上層主管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[1]彈性工時精靈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[2]彈性工時在人員請假登錄系統計算請假天數時,是否加班別午休時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是|否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[3]彈性工時出勤狀況日報表之上下班時間依</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依實際時間|依班別設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[01]排班排程精靈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[02]排程操作模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月|雙週|週</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[03]休假顯示字元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（例如「*」）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[04]請假顯示字元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（例如「!」）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[05]週六顯示顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[06]週日顯示顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[01]郵件精靈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不使用|啟動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[02]發送郵件出現郵件視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精靈參數設定系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>進階參數設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>進階參數更新完成,請關閉本系統,重新進入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::numbering_counters</name>
    <message>
        <source>找不到序號檔(%1)</source>
        <translation>No counter table(%1)</translation>
    </message>
</context>
<context>
    <name>admin::parameter_registry</name>
    <message>
        <source>位(0..%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否|是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是|否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它1|其它2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依實際時間| 依班別設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>流水號|自行輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[01]日期型態</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>台灣年|月日年|年月日|日月年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[02]密碼檢查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不使用|啟動密碼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[03]背景顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[04]暫存目錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[05]數量小數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[06]單價小數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[07]總價小數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[08](天)小數設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[09](小時)小數設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[10] 1天工時基準=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[11] 人事薪資路徑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[12] 連結人事薪資</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[13]年資換算:  1年＝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[14]年資換算:  1月＝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[15] 班別型態</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多班別|單一班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[16] 轉人事薪資 遲到及早退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以次數|以分鐘計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[17]平時第1類加班最高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[18]平時第2類加班最高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[19]平時第3類加班最高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[20] 曠職</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>補休</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[21] 請假是否參考核准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不參考|參考</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[22] 超過遲到早退上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不計遲到早退(用曠職計)|計遲到早退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[23] 每日到工人員一覽表加上累計出勤天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[24]出勤類別名稱(其他)1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(僅能輸入3個中文字或6個英文字)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[25] 啟動異動記錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[23] 排班表管理一單一日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[25]多班別上下班時間參照</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別資料|排班表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>休假參照</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公休檔|排班表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[26] 外出單建檔限單一員工</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>單號名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始字元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目前編碼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[01]排班單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[02]出勤序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[03]調班單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[04]請假登錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[05]人事出勤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[06]領用單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[07]外出單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[08]記錄單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[09]加班登錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡記錄格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>單日|自訂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取幾位數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(年只可取兩位或四位數值)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>民國年|西元年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固定取二碼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡鐘位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡        號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日        期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*日期需依參數日期格式如 094.01.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否記錄中午上班時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料匯入方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檔案|使用卡鐘匯入程式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡鐘匯入程式路徑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(最多25個字)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡鐘匯入程式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(最多15個字)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(注意：卡鐘匯入程式安裝路徑不可放置於 \Program Files 資料匣內)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料下載位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(最多20個字)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料下載所需時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒(最多999秒)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料匯入後刪除下載資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡資料匯入檢查班別上班跨夜設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[1] 當日出勤狀況表是否印出員工興趣嗜好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[2] 出勤狀況日報表是否加上橫線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[3] 記錄指定卡鐘進出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[4] 每日處理下之刷卡記錄管理系統中的假日/加班進/加班出/加班時數/遲到/早退欄位
    是否可自行輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[5]彈性工時在人員請假登錄系統計算請假天數時,是否加班別午休時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[6]彈性工時出勤狀況日報表之上下班時間依</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[7]員工外出管理系統計算外出天數時,是否扣除班別午休時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[8]是否將不完整刷卡資料匯入系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異常刷卡資料下班時間設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(設定時間不可為：2400、0000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[9]員工外出管理系統計算外出時間時其上下班時間依</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[10]刷卡結轉人事出勤遲到早退計出勤天數扣項</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>僅能輸入3個中文字或 6 個英文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1]自訂假%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[17]請假單顯示時數一天時數計算基礎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否|依參數工時|依班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[18]出勤狀況日報表請假資料顯示格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天|小時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自訂格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>單日格式</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::phrase_screen</name>
    <message>
        <source>片語選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>片  語  內  容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::rotating_backup</name>
    <message>
        <source>備份執行中請稍候......</source>
        <translation>Please wait while the backup execution......</translation>
    </message>
    <message>
        <source>設定備份磁碟不存在,請檢查設定</source>
        <translation>Setting the backup disk does not exist, check the settings</translation>
    </message>
    <message>
        <source>備份目錄無法產生,請確認權限或磁碟空間是否足夠</source>
        <translation>Backup directory can not generate,please check authority or disk space is sufficient</translation>
    </message>
    <message>
        <source>備份目錄不存,產生備份目錄%1</source>
        <translation>Backup directory not exist, generate backup directory%1</translation>
    </message>
    <message>
        <source>資料整理中&gt;%1OK</source>
        <translation>Data compilation&gt;%1OK</translation>
    </message>
    <message>
        <source>備份完成,請離開系統,重新進入!</source>
        <translation>Backup is complete,please leave the system,re-enter!</translation>
    </message>
    <message>
        <source>%1資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄</source>
        <translation>%1Data temporary file not exist, make sure that other people have to exit the system or check the directory</translation>
    </message>
</context>
<context>
    <name>admin::system_parameters</name>
    <message>
        <source>異常刷卡資料下班時間設定的時間格式不合請確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>將不完整刷卡資料匯入系統，則異常刷卡資料下班時間設定不可為空白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電腦無判斷，異常刷卡資料下班時間設定不可為 0000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電腦無判斷，異常刷卡資料下班時間設定不可為 2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系統參數更新不成功,請重新設定參數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系統參數更新完成,請關閉本系統,重新進入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin::table_repair</name>
    <message>
        <source>選擇需要修復的表格</source>
        <translation>Select need to fix table</translation>
    </message>
    <message>
        <source>表格名稱</source>
        <translation>Table name</translation>
    </message>
    <message>
        <source>選定</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>表格開啟確誤!</source>
        <translation>Table open error!</translation>
    </message>
    <message>
        <source>------開始檢查文件錯誤
1、檢查文件類型字節</source>
        <translation>------Start check the file error
1、check file type</translation>
    </message>
    <message>
        <source>2、檢查表記錄數目     錯誤！！已修復！</source>
        <translation>2、Check the number of table records     error！！fiexed！</translation>
    </message>
    <message>
        <source>2、檢查表記錄數目     正常</source>
        <translation>2、Check the number of table records     normal</translation>
    </message>
    <message>
        <source>檢查無誤,或無法修覆</source>
        <translation>Check, or repair can not be covered</translation>
    </message>
    <message>
        <source>共修覆%1個錯誤,修覆完成</source>
        <translation>Total fiexed%2errors,revised cover is complete</translation>
    </message>
</context>
<context>
    <name>approvals::adjust_windows</name>
    <message>
        <source>加班登錄資料管理調整劃面</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>approvals::approval_chain</name>
    <message>
        <source>核准人員未輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准日期未輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無需核準資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料已更新完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>approvals::approval_kinds</name>
    <message>
        <source>無未核准請假單</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假單:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,煩請簽核人員進行請假簽核處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  請假單號:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出單:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,煩請簽核人員進行外出簽核處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  外出單號:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無未核准加班資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班管理單:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  加班管理單號:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>approvals::approval_notices</name>
    <message>
        <source>簽核內容簡述:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  員工名稱:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未設定郵件伺服器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下列單據的通知郵件未送出:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通知郵件傳送完成!%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>approvals::approval_store</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
</context>
<context>
    <name>approvals::approval_work_list</name>
    <message>
        <source>找不到檔案(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>approvals::lookoverbrs</name>
    <message>
        <source>加班登錄資料瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登錄日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>approvals::outside_line_approval</name>
    <message>
        <source>無未核准請假單</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無需核準資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料已更新完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>approvals::overtime_search</name>
    <message>
        <source>找不到檔案(%1)</source>
        <translation>File not found(%1)</translation>
    </message>
</context>
<context>
    <name>approvals::overtime_transfer</name>
    <message>
        <source>本功能須於查詢狀態(已存檔)下方能執行!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本單非連續加班單,請確認!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無結轉權限,請洽系統權限管理員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤記錄管理系統之出勤序號請設定為流水號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本連續加班單已經結轉,確定再次結轉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>approvals::unapproved_leave</name>
    <message>
        <source>無未核準請假單</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::ParameterConsole</name>
    <message>
        <source>[1].設定參數</source>
        <translation>[1].set param</translation>
    </message>
    <message>
        <source>[2].設定參數2</source>
        <translation>[2].set param2</translation>
    </message>
    <message>
        <source>[3].設定參數3</source>
        <translation>[3].set param3</translation>
    </message>
    <message>
        <source>[4].設定參數4</source>
        <translation>[4].set param4</translation>
    </message>
    <message>
        <source>[5].設定參數5</source>
        <translation>[5].set param5</translation>
    </message>
    <message>
        <source>[6].設定參數6</source>
        <translation>[6].set param6</translation>
    </message>
    <message>
        <source>[7].設定參數7</source>
        <translation>[7].set param7</translation>
    </message>
    <message>
        <source>[8].設定參數8</source>
        <translation>[8].set param8</translation>
    </message>
    <message>
        <source>[9].設定參數9</source>
        <translation>[9].set param9</translation>
    </message>
    <message>
        <source>[A].設定參數0</source>
        <translation>[A].set param0</translation>
    </message>
    <message>
        <source>[B].設定變數</source>
        <translation>[B].set var</translation>
    </message>
    <message>
        <source>[C].執行指令</source>
        <translation>[C].run command</translation>
    </message>
    <message>
        <source>[D].管理端設定</source>
        <translation>[D].Manage set</translation>
    </message>
    <message>
        <source>[E].工作站端設定</source>
        <translation>[E].clinet set</translation>
    </message>
    <message>
        <source>[G].暫存路徑</source>
        <translation>[G].temp path</translation>
    </message>
    <message>
        <source>[I ].軟體版本</source>
        <translation>[I].soft ver</translation>
    </message>
    <message>
        <source>[J ].Sql通道測試</source>
        <translation>[J].Sql conn test</translation>
    </message>
    <message>
        <source>[0 ].結束作業</source>
        <translation>[0].quit</translation>
    </message>
    <message>
        <source>參數設定管理系統</source>
        <translation>Parameter settings management system</translation>
    </message>
    <message>
        <source>功能選擇&lt;0-&gt;K&gt;:</source>
        <translation>function select&lt;0-&gt;K&gt;:</translation>
    </message>
    <message>
        <source>[K].選擇頁數</source>
        <translation>[K].Select page</translation>
    </message>
    <message>
        <source>系統日期:</source>
        <translation>System date:</translation>
    </message>
    <message>
        <source>   時間:</source>
        <translation>   time:</translation>
    </message>
    <message>
        <source>軟體版本:%1</source>
        <translation>Version of the software:%1</translation>
    </message>
    <message>
        <source>輸入參數&lt;1-400&gt;:</source>
        <translation>Input parameters&lt;1-400&gt;:</translation>
    </message>
    <message>
        <source>改為:</source>
        <translation>Replaced:</translation>
    </message>
    <message>
        <source>參數設定完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輸入變數名稱:</source>
        <translation>Enter variable name:</translation>
    </message>
    <message>
        <source>沒有此變數(%1)</source>
        <translation>No such variable(%1)</translation>
    </message>
    <message>
        <source>此變數不能在此設定(%1)</source>
        <translation>This variable can not be set here(%1)</translation>
    </message>
    <message>
        <source>輸入值與變數型態不符(%1)</source>
        <translation>The value does not fit the variable(%1)</translation>
    </message>
    <message>
        <source>變數設定完成</source>
        <translation>Completion variable set</translation>
    </message>
    <message>
        <source>密碼無法加密保存:%1</source>
        <translation>The password could not be sealed: %1</translation>
    </message>
    <message>
        <source>指令:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>命令錯誤!
%1</source>
        <translation>Command error!
%1</translation>
    </message>
    <message>
        <source>暫存檔案路徑改為:</source>
        <translation>Temp file path to:</translation>
    </message>
    <message>
        <source>暫存檔路徑設定完成</source>
        <translation>Temp file path set complete</translation>
    </message>
    <message>
        <source>連結登入SQL SERVER 中...........</source>
        <translation>Connect SQL SERVER............</translation>
    </message>
    <message>
        <source>沒有可用的通道</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>通道無法建立,測試失敗</source>
        <translation>connection can not be established,Test fails</translation>
    </message>
    <message>
        <source>通道測試成功</source>
        <translation>Connection test is successful</translation>
    </message>
    <message>
        <source>頁數選擇設定完成</source>
        <translation>Pages to select settings to complete</translation>
    </message>
</context>
<context>
    <name>core::SqlPassThrough</name>
    <message>
        <source>遠端存取中.........#%1</source>
        <translation>Remote Access.........#%1</translation>
    </message>
    <message>
        <source>通道無法建立,請重新進入</source>
        <translation>Connection can not be established, please re-enter the</translation>
    </message>
    <message>
        <source>通道品質不良,請檢查通道&lt;commimt error&gt;...#%1</source>
        <translation>Connection quality is poor, check the connection&lt;commimt error&gt;...#%1</translation>
    </message>
    <message>
        <source>通道品質不良,請檢查通道&lt;trans error&gt;.....#%1</source>
        <translation>Connection quality is poor, check the connection&lt;trans error&gt;.....#%1</translation>
    </message>
    <message>
        <source>存檔通道連結不成功(Set Commit. Error),請重存</source>
        <translation>Save connection is not successful(Set Commit. Error),請重存</translation>
    </message>
    <message>
        <source>通道連結不成功(Set Trans. Error),請重存</source>
        <translation>Connection is not successful(Set Trans. Error),please re-save</translation>
    </message>
    <message>
        <source>尋找可用的 SQL 伺服器 ... 請稍待</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::StartSequence</name>
    <message>
        <source>本版本與作業系統有相容性問題,無法使用,必須升級才能使用!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本不符,無法使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已設定連結人事薪資,但人事薪資路徑空白,仍使用本系統的人事資料</source>
        <translation>The personnel data are linked to the payroll application, but its data path is blank: the program&apos;s own personnel data are used</translation>
    </message>
    <message>
        <source>請確認已先作備份及所有使用者已離線,是否繼續</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請重新確認後再執行本系統!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本已更新為%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::change_log</name>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>查詢</source>
        <translation>Inquiry</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>存檔</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放棄</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>列印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>調整</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>名稱不正確(%1)</source>
        <translation>Invalid name(%1)</translation>
    </message>
    <message>
        <source>LOG通道無法建立</source>
        <translation>Log connection can not be established</translation>
    </message>
</context>
<context>
    <name>core::change_log_archive</name>
    <message>
        <source>異動記錄封存檔無法寫入(%1)</source>
        <translation>The change-log archive cannot be written(%1)</translation>
    </message>
    <message>
        <source>封存異動記錄檔中,請稍後.........</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異動記錄檔使用中無法封存,下次封存(是)或要等待(否)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::code_conversion</name>
    <message>
        <source>%1 欄位 %2 有 %3 碼無法表示的字,檔案未轉換</source>
        <translation>%1, field %2 holds characters that %3 cannot represent; the file was not converted</translation>
    </message>
    <message>
        <source>%1 欄位 %2 轉換後超過欄位寬度,檔案未轉換</source>
        <translation>%1, field %2 would be wider than the field after the conversion; the file was not converted</translation>
    </message>
</context>
<context>
    <name>core::document_number</name>
    <message>
        <source>找不到序號檔(%1)</source>
        <translation>No counter table(%1)</translation>
    </message>
    <message>
        <source>序號檔沒有欄位(%1)</source>
        <translation>The counter table has no field(%1)</translation>
    </message>
    <message>
        <source>找不到單據檔(%1.%2)</source>
        <translation>No document table(%1.%2)</translation>
    </message>
    <message>
        <source>單據號碼已達%1,無法再取號(%2)</source>
        <translation>The document number has reached %1, no further number can be taken(%2)</translation>
    </message>
    <message>
        <source>存檔交易進行中,不能取單據號碼</source>
        <translation>A save is in progress; a document number cannot be taken inside it</translation>
    </message>
    <message>
        <source>取號方式不正確(%1)</source>
        <translation>Invalid numbering mode(%1)</translation>
    </message>
    <message>
        <source>單號不可空白,請輸入單號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::edit_menu</name>
    <message>
        <source>剪  下</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>覆  製</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼 上</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全 選</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>core::environment</name>
    <message>
        <source>無法建立工作資料夾:%1</source>
        <translation>The working folder cannot be created:%1</translation>
    </message>
</context>
<context>
    <name>core::fax</name>
    <message>
        <source>未設定傳真服務</source>
        <translation>No fax service is configured</translation>
    </message>
    <message>
        <source>未設定傳真文件檔!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未設定傳真號碼!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::field_lookup</name>
    <message>
        <source>%1 沒有欄位 %2</source>
        <translation>%1 has no field %2</translation>
    </message>
    <message>
        <source>查詢值與欄位 %1 資料型態不符</source>
        <translation>The value does not match the type of field %1</translation>
    </message>
    <message>
        <source>別名 %1 未開啟</source>
        <translation>Alias %1 is not open</translation>
    </message>
    <message>
        <source>只有文字欄位可以相加(%1)</source>
        <translation>Only text fields can be joined(%1)</translation>
    </message>
</context>
<context>
    <name>core::field_text</name>
    <message>
        <source>請輸入數字</source>
        <translation>Please enter a number</translation>
    </message>
    <message>
        <source>數值超過欄位範圍(%1)</source>
        <translation>The number is too large for the field (%1)</translation>
    </message>
    <message>
        <source>請輸入整數</source>
        <translation>Please enter a whole number</translation>
    </message>
    <message>
        <source>小數位數不可超過 %1 位</source>
        <translation>No more than %1 decimal places</translation>
    </message>
    <message>
        <source>日期輸入錯誤</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>時間輸入錯誤</source>
        <translation>Invalid time</translation>
    </message>
    <message>
        <source>請輸入 T 或 F</source>
        <translation>Please enter T or F</translation>
    </message>
    <message>
        <source>輸入資料超過欄位寬度(%1)</source>
        <translation>The text is wider than the field (%1)</translation>
    </message>
</context>
<context>
    <name>core::mail_progress</name>
    <message>
        <source>傳送郵件中,共%1筆/目前第%2筆</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::mail_senders</name>
    <message>
        <source>電子郵件服務程式未安裝完整,請洽硬體資訊人員</source>
        <translation>The e-mail service is not install the full Please contact hardware information staff</translation>
    </message>
    <message>
        <source>傳送失敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>錯誤代號: %1
錯誤行號: %2
錯誤訊息: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>傳送成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>郵件已傳送成功至
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::messages</name>
    <message>
        <source>訊息視窗</source>
        <translation>Message window</translation>
    </message>
    <message>
        <source>警示視窗</source>
        <translation>Message window</translation>
    </message>
    <message>
        <source>選擇視窗</source>
        <translation>Message window</translation>
    </message>
</context>
<context>
    <name>core::qt_messages</name>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>中止(&amp;A)</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>重試(&amp;R)</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>略過(&amp;I)</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>core::settings_file</name>
    <message>
        <source>找不到系統設定檔 sysinit.ovl</source>
        <translation>The settings file sysinit.ovl was not found</translation>
    </message>
    <message>
        <source>系統設定檔 sysinit.ovl 無法讀取</source>
        <translation>The settings file sysinit.ovl cannot be read</translation>
    </message>
    <message>
        <source>系統設定檔 sysinit.ovl 已損毀</source>
        <translation>The settings file sysinit.ovl is damaged</translation>
    </message>
    <message>
        <source>系統設定無法存檔,設定檔保留原內容</source>
        <translation>The settings could not be saved; the file keeps its former values</translation>
    </message>
    <message>
        <source>系統設定檔 sysinit.ovl 部分設定型態錯誤,已改用預設值</source>
        <translation>Some settings in sysinit.ovl have the wrong type; they keep their defaults</translation>
    </message>
</context>
<context>
    <name>core::settings_snapshot</name>
    <message>
        <source>&lt;參 &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;參%1&gt;</source>
        <translation>&lt;Parameter%1&gt;</translation>
    </message>
    <message>
        <source>原長:</source>
        <translation>Original length:</translation>
    </message>
    <message>
        <source>新長:</source>
        <translation>New length:</translation>
    </message>
    <message>
        <source>參數無異動</source>
        <translation>Parameter no change</translation>
    </message>
</context>
<context>
    <name>core::sql_passthrough</name>
    <message>
        <source>沒有可用的通道</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>名稱不正確(%1)</source>
        <translation>Invalid name(%1)</translation>
    </message>
    <message>
        <source>伺服器的回覆沒有資料</source>
        <translation>The server&apos;s reply holds no rows</translation>
    </message>
    <message>
        <source>伺服器的回覆沒有欄位(%1)</source>
        <translation>The server&apos;s reply has no field(%1)</translation>
    </message>
</context>
<context>
    <name>core::start_sequence</name>
    <message>
        <source>deruriro 公司名稱:%1   軟體版本:標準版/版序_%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::table_access</name>
    <message>
        <source>目前檔案被鎖定,請重試</source>
        <translation>The current file is locked, please try again</translation>
    </message>
    <message>
        <source>目前記錄被鎖定,請重試</source>
        <translation>The current record is locked, please try again</translation>
    </message>
    <message>
        <source>交易進行中,無法另行鎖定檔案</source>
        <translation>A transaction is open; the file cannot be locked on its own</translation>
    </message>
    <message>
        <source>欄位定義錯誤(%1)</source>
        <translation>Invalid field definition(%1)</translation>
    </message>
    <message>
        <source>找不到檔案(%1)</source>
        <translation>File not found(%1)</translation>
    </message>
    <message>
        <source>檔案使用中(%1)</source>
        <translation>File in use(%1)</translation>
    </message>
    <message>
        <source>不是暫存檔,不予刪除(%1)</source>
        <translation>Not a temporary file, nothing erased(%1)</translation>
    </message>
    <message>
        <source>暫存檔無法刪除(%1)</source>
        <translation>The temporary file cannot be erased(%1)</translation>
    </message>
</context>
<context>
    <name>daily::batch_search</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
</context>
<context>
    <name>daily::cell_rules</name>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>門禁卡號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部  門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班 別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假  日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上 班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下 班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班進</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遲到(分)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>早退(分)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中午進</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>註記 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>註記%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡狀況</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daily::line_programs</name>
    <message>
        <source>假日扣午</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>將假日加班時數扣除班別午休時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假日扣午程式調整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假日扣休調整檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班取位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班大於0.5以0.5h計;小於0.5不計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班取位程式調整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班取位位調整檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算1程式調整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算1調整檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算2程式調整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算2調整檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算3程式調整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算3調整檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算4程式調整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選購計算4調整檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本功能請於新增或修改狀態下方能執行!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程式%1編寫錯誤,請修正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>db::container_copy</name>
    <message>
        <source>無法備份 %1 至 %2</source>
        <translation>cannot copy %1 to %2</translation>
    </message>
    <message>
        <source>無法建立備份資料夾 %1</source>
        <translation>cannot create the backup folder %1</translation>
    </message>
</context>
<context>
    <name>db::dbase_file</name>
    <message>
        <source>資料表 %1 的欄位 %2: %3</source>
        <translation>table %1, field %2: %3</translation>
    </message>
    <message>
        <source>資料表 %1 第 %2 筆的欄位 %3: %4</source>
        <translation>table %1, record %2, field %3: %4</translation>
    </message>
    <message>
        <source>文字中含有空字元</source>
        <translation>a NUL byte inside the text</translation>
    </message>
    <message>
        <source>含有 Big5 無法讀取的位元組</source>
        <translation>bytes that code page 950 cannot read</translation>
    </message>
    <message>
        <source>備註欄的區塊編號不是數字</source>
        <translation>the memo&apos;s block number is no number</translation>
    </message>
    <message>
        <source>備註檔 %1 不存在</source>
        <translation>the memo file %1 is missing</translation>
    </message>
    <message>
        <source>備註區塊 %1 超出備註檔</source>
        <translation>the memo block %1 lies past the end of the memo file</translation>
    </message>
    <message>
        <source>備註區塊 %1 的長度 %2 超出備註檔</source>
        <translation>the memo block %1 is %2 bytes long, past the end of the memo file</translation>
    </message>
    <message>
        <source>不是數字 (%1)</source>
        <translation>no number (%1)</translation>
    </message>
    <message>
        <source>不是日期 (%1)</source>
        <translation>no date (%1)</translation>
    </message>
    <message>
        <source>沒有任何欄位</source>
        <translation>the table has no fields</translation>
    </message>
    <message>
        <source>欄位名稱空白</source>
        <translation>the field has no name</translation>
    </message>
    <message>
        <source>欄位名稱重複</source>
        <translation>the name is given to two fields</translation>
    </message>
    <message>
        <source>不認得的欄位型態 %1</source>
        <translation>the field type %1 is not known</translation>
    </message>
    <message>
        <source>欄位超出記錄的長度</source>
        <translation>the field reaches past the record</translation>
    </message>
</context>
<context>
    <name>db::errors</name>
    <message>
        <source>欄位 %1 資料型態不符</source>
        <translation>Field %1: wrong data type</translation>
    </message>
    <message>
        <source>欄位 %1 數值溢位</source>
        <translation>Field %1: numeric overflow</translation>
    </message>
    <message>
        <source>欄位 %1 數值不正確</source>
        <translation>Field %1: invalid number</translation>
    </message>
    <message>
        <source>欄位 %1 日期不正確</source>
        <translation>Field %1: invalid date</translation>
    </message>
    <message>
        <source>資料已被其他使用者修改(%1)</source>
        <translation>The record was changed by another user (%1)</translation>
    </message>
    <message>
        <source>資料已被其他使用者刪除(%1)</source>
        <translation>The record was deleted by another user (%1)</translation>
    </message>
    <message>
        <source>資料庫忙碌中,請稍後再試</source>
        <translation>The database is busy, please try again later</translation>
    </message>
    <message>
        <source>資料庫錯誤: %1</source>
        <translation>Database error: %1</translation>
    </message>
    <message>
        <source>資料定義錯誤: %1</source>
        <translation>Data definition error: %1</translation>
    </message>
    <message>
        <source>%1 沒有目前記錄</source>
        <translation>%1 has no current record</translation>
    </message>
    <message>
        <source>資料庫已中止交易,資料未寫入</source>
        <translation>The database ended the transaction; nothing was written</translation>
    </message>
    <message>
        <source>存檔時與資料庫伺服器的連線中斷,資料未存入</source>
        <translation>The connection to the database server was lost while saving; nothing was stored</translation>
    </message>
    <message>
        <source>存檔時與資料庫伺服器的連線中斷,無法確認資料是否已存入,請查詢確認後再處理</source>
        <translation>The connection to the database server was lost while saving; whether the data were stored cannot be told. Look them up before saving again</translation>
    </message>
</context>
<context>
    <name>db::pg_common</name>
    <message>
        <source>無法連線資料庫伺服器: %1</source>
        <translation>Cannot connect to the database server: %1</translation>
    </message>
</context>
<context>
    <name>db::pg_engine</name>
    <message>
        <source>資料庫的編碼須為 UTF8</source>
        <translation>The database must be in UTF8</translation>
    </message>
</context>
<context>
    <name>db::server_setting</name>
    <message>
        <source>資料庫伺服器設定檔 %1 %2</source>
        <translation>The database server setting %1 %2</translation>
    </message>
    <message>
        <source>無法讀取</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>格式不正確</source>
        <translation>is not a JSON object</translation>
    </message>
    <message>
        <source>不可存放密碼,密碼應置於使用者的密碼檔(~/.pgpass)</source>
        <translation>must not hold a password; it belongs in the user&apos;s password file (~/.pgpass)</translation>
    </message>
    <message>
        <source>含不明的項目 %1</source>
        <translation>names an unknown key %1</translation>
    </message>
    <message>
        <source>的 %1 不是文字</source>
        <translation>has a %1 that is no text</translation>
    </message>
    <message>
        <source>未指定資料庫或服務名稱</source>
        <translation>names neither a database nor a service</translation>
    </message>
    <message>
        <source>無法刪除</source>
        <translation>cannot be removed</translation>
    </message>
    <message>
        <source>無法寫入</source>
        <translation>cannot be written</translation>
    </message>
    <message>
        <source>不是一般檔案(例如管道或裝置),不予讀取</source>
        <translation>is not a regular file (a pipe or a device, say) and is not read</translation>
    </message>
    <message>
        <source>過大,不是設定檔</source>
        <translation>is far too large for a setting</translation>
    </message>
    <message>
        <source>的 %1 出現兩次</source>
        <translation>gives %1 twice</translation>
    </message>
    <message>
        <source>的 %1 含有空字元</source>
        <translation>has a NUL character in %1</translation>
    </message>
    <message>
        <source>的連接埠 %1 不在 1 到 65535 之間</source>
        <translation>has the port %1, which is not from 1 to 65535</translation>
    </message>
</context>
<context>
    <name>deruriro::absence::CardReportScreen</name>
    <message>
        <source>無此期間資料!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::absence::CardSearch</name>
    <message>
        <source>至:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::absence::DitranScreen</name>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班進</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔完成,是否繼續</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定刪除本筆資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::absence::OutsideScreen</name>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天 數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::absence::OutsideSearch</name>
    <message>
        <source>至:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::absence::SrestScreen</name>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>換算時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::absence::SrestaddScreen</name>
    <message>
        <source>請假日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>換算時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::absence::TpcardScreen</name>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所屬部門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>門禁卡號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領取人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>領用日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用起日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用止日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::AddressFileScreen</name>
    <message>
        <source>全省地址轉檔處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全省地址匯入系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地址轉檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*此處理可產生全省地址匯入所需的檔案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請選擇欲匯入之資料檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開啟</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::AddressMaintenanceScreen</name>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上層代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>區域號碼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>備註</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::CommandConsole</name>
    <message>
        <source>請輸入查詢的語法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輸入的語法有誤或本版本無法使後檯SQL命令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你輸入的語法有誤或本版本無法使後檯SQL命令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL通到或語法有誤,請確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL通道或語法有誤,請確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查無資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檔案放置在%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檔案無法寫入(%1)</source>
        <translation>The file can not be written(%1)</translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新不成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>命令:%1執行完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>命令錯誤!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未開啟檔案!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請輸入程式檔名!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程式檔(%1),不存在,開新檔</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::CommandConsoleScreen</name>
    <message>
        <source>請選擇欲開啟之程式檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開啟</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::FolderCopyScreen</name>
    <message>
        <source>資料庫備份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料庫還原</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料庫來源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料存放目錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料還原目錄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請選擇一磁碟目錄</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::ModuleSettingsScreen</name>
    <message>
        <source>週&#x3000;日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>週&#x3000;六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改顏色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::ParameterScreen</name>
    <message>
        <source>年只可取兩位或四位數字!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 背 景  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已啟動審核精靈，故外出單無法更換為非單一員工</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::PayrollLinkScreen</name>
    <message>
        <source>參數設定不正確,無法進行連結</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無法刪除 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料連結完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::PubmsgScreen</name>
    <message>
        <source>詳細</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::admin::ReindexScreen</name>
    <message>
        <source>系統資料索引管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束資料維護</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>範例資料產生</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料索引完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料結構更新完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::approvals::ApprovedPicture</name>
    <message>
        <source>核准</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::approvals::ChainApprovalScreen</name>
    <message>
        <source>請假核准管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工外出核准管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班核准管理系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部 門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天 數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原因</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>明細</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>處理日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班起日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時 數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班迄日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此核准單已有資料,是否刪除重新抓入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::approvals::LineViewer</name>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天 數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班  別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說     明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::approvals::LookOver</name>
    <message>
        <source>加班登錄資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班時數</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::approvals::OutsideLineScreen</name>
    <message>
        <source>外出單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天 數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此核准單已有資料,是否刪除重新抓入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::approvals::OverworkScreen</name>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料讀取失敗,請確認!!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連續加班單已結轉!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::approvals::SeekOver</name>
    <message>
        <source>加班登錄資料流覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登錄日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班時數</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::daily::DayWindow</name>
    <message>
        <source>刷卡出勤資料視窗</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::daily::DayinScreen</name>
    <message>
        <source>網路品質不良,或出勤單號%1資料不完整,請重新進入或檢核資料!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>網路品質不良,資料重新載入更新中..請稍待!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非修改狀態才能使用此功能</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::daily::DayinsalesScreen</name>
    <message>
        <source>出勤序號與員工代號不可為空白,請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>欄位名稱及程式調整檔(%1),不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程式%1編寫錯誤,請修正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按確定編譯程式%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::daily::LookDayin</name>
    <message>
        <source>員工出勤資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::daily::SeekDayin</name>
    <message>
        <source>出勤資料選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::ChkBox</name>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::DbwGetKey</name>
    <message>
        <source>欄位說明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::Gendbc</name>
    <message>
        <source>資料表 %1 無法處理:%2</source>
        <translation>The table %1 cannot be processed: %2</translation>
    </message>
    <message>
        <source>結束資料維護</source>
        <translation>Complete the data maintenance</translation>
    </message>
    <message>
        <source>範例資料產生</source>
        <translation>Sample data generation</translation>
    </message>
    <message>
        <source>資料索引完成</source>
        <translation>Completion of the data index</translation>
    </message>
    <message>
        <source>資料整理中,請稍後!</source>
        <translation>Data compilation, please wait!</translation>
    </message>
    <message>
        <source>資料回覆中請稍後!</source>
        <translation>Please wait data reply!</translation>
    </message>
    <message>
        <source>資料結構更新完成</source>
        <translation>Data structure update is complete</translation>
    </message>
</context>
<context>
    <name>deruriro::framework::GetKey</name>
    <message>
        <source>欄位說明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::GetPhoto</name>
    <message>
        <source>照片處理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請選一張圖形檔:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>照片無法開啟:%1</source>
        <translation>The picture cannot be opened: %1</translation>
    </message>
</context>
<context>
    <name>deruriro::framework::GetSlider</name>
    <message>
        <source>目前刻度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::GoodsTile</name>
    <message>
        <source>貨號:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貨名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>會員:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效止日:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::HelpTopicWindow</name>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>deruriro::framework::PChoicePanel</name>
    <message>
        <source>輸出方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確 定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設 定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結 束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::RangeChoice</name>
    <message>
        <source>查詢範圍 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::SLabel</name>
    <message>
        <source>欄位說明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::STextBox</name>
    <message>
        <source>共用片語</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::SortedBrowseList</name>
    <message>
        <source>排序欄位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速        查</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::StdScreen</name>
    <message>
        <source>調整程式%1有誤,請修正</source>
        <translation>Adjustment program %1 errors,please modify</translation>
    </message>
    <message>
        <source>進入處理</source>
        <translation>Enter ther form</translation>
    </message>
    <message>
        <source>歡迎使用本系統</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::framework::TextEditor</name>
    <message>
        <source>存檔(&amp;S)</source>
        <translation>Save(&amp;S)</translation>
    </message>
    <message>
        <source>離開(&amp;C)</source>
        <translation>Close(&amp;C)</translation>
    </message>
    <message>
        <source>第 %1 行,第 %2 字</source>
        <translation>Line %1, column %2</translation>
    </message>
    <message>
        <source>檔案已修改,是否存檔?</source>
        <translation>The file was changed. Save it?</translation>
    </message>
</context>
<context>
    <name>deruriro::modules::AddcardScreen</name>
    <message>
        <source>無此門禁卡號!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::modules::BatchMailScreen</name>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電話</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>傳真</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通訊地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無此期間資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::modules::LookstitemList</name>
    <message>
        <source>排班資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排班單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出勤日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班進</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::modules::WorkarrangeScreen</name>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年份輸入錯誤，請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月份輸入錯誤，請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>休假參照班別公休檔時，無法使用此功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無員工資料可選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無部門資料可選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查無資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::output::ConversionOptionsDialog</name>
    <message>
        <source>產生檔案\&lt;G</source>
        <translation>Generated file\&lt;G</translation>
    </message>
    <message>
        <source>取   消\&lt;C</source>
        <translation>Canceled\&lt;C</translation>
    </message>
</context>
<context>
    <name>deruriro::output::MailButton</name>
    <message>
        <source>傳郵件</source>
        <translation>Mail</translation>
    </message>
</context>
<context>
    <name>deruriro::output::PageControls</name>
    <message>
        <source>第一頁</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>上一頁</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>頁次</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>下一頁</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>最後一頁</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>縮放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>整頁</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>頁寬</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source> / 共 %1 頁 </source>
        <translation> of %1 </translation>
    </message>
</context>
<context>
    <name>deruriro::output::PagePromptDialog</name>
    <message>
        <source>總頁數:</source>
        <translation>Total pages:</translation>
    </message>
</context>
<context>
    <name>deruriro::output::PageRangeDialog</name>
    <message>
        <source>確定列印\&lt;G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消列印\&lt;C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::output::PhotoInput</name>
    <message>
        <source>照片檔名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請選一張圖形檔:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::output::PhotoPathKey</name>
    <message>
        <source>照片檔名</source>
        <translation>ImagePath</translation>
    </message>
</context>
<context>
    <name>deruriro::output::PreviewToolbar</name>
    <message>
        <source>列印文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-MAIL電子郵件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::output::PreviewWindow</name>
    <message>
        <source>找不到: %1</source>
        <translation>Not found: %1</translation>
    </message>
    <message>
        <source>列印頁數選擇視窗</source>
        <translation>Print Pages Select window</translation>
    </message>
    <message>
        <source>轉檔處理視窗</source>
        <translation>File conversion window</translation>
    </message>
</context>
<context>
    <name>deruriro::output::RangeSelector</name>
    <message>
        <source>查詢代號 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::output::ReportPreviewDialog</name>
    <message>
        <source>螢幕預視</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>deruriro::output::ReportScreen</name>
    <message>
        <source>列印頁數選擇視窗</source>
        <translation>Print pages to select</translation>
    </message>
    <message>
        <source>離開列印</source>
        <translation>Quit print</translation>
    </message>
</context>
<context>
    <name>deruriro::payroll_transfer::TransferScreen</name>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定結轉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::personnel::AttendanceTotalsDialog</name>
    <message>
        <source>歸零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>累計</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::personnel::EmployeeHelpWindow</name>
    <message>
        <source>確定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::personnel::EmployeeListScreen</name>
    <message>
        <source>年          至</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::personnel::EmployeeScreen</name>
    <message>
        <source>瀏灠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>任職機構名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>訖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>任職單位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職務</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待遇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離職原因</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>稱謂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存/歿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職業</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>就職或就學機關</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>眷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加保日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退保日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>福利扣抵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>訓練類別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>課程編號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>訓練心得</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料類別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附件摘要</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附件檔名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附件內容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按滑鼠二下可放大照片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+／-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>預設金額</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「地址輸入法」功能尚未建立</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請選一張圖形檔:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::personnel::GetsturDialog</name>
    <message>
        <source>確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::personnel::OrgChartScreen</name>
    <message>
        <source>無此部門代號，請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::personnel::PhotoWindow</name>
    <message>
        <source>請選一張圖形檔:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::punches::BrcSearch</name>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡期間從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入期間從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::punches::BrcardFile</name>
    <message>
        <source>請選擇欲匯入之資料檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開啟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請輸入匯入路徑!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::punches::BrcardScreen</name>
    <message>
        <source>項次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假別</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假(小時)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出(小時)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結束時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡鐘位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料已存檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料讀取失敗,請確認!!
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::punches::ClockImportScreen</name>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定匯入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>deruriro::punches::ImportScreen</name>
    <message>
        <source>依參數設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依刷卡資料匯入系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇刷卡資料檔</source>
        <translation>Choose the clock file</translation>
    </message>
    <message>
        <source>確定匯入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>請選擇欲匯入之資料檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開啟</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::punches::LookBrcard</name>
    <message>
        <source>刷卡記錄瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工編號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時間</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::punches::SeekBrc</name>
    <message>
        <source>員工刷卡資料選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::reports::MonthCrossTabScreen</name>
    <message>
        <source>出勤年月不正確,請確認!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::schedules::BulkFillWindow</name>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>deruriro::schedules::LookSetTime</name>
    <message>
        <source>人員排班資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別代號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::schedules::PeriodReportScreen</name>
    <message>
        <source>無任何排班資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::schedules::ScheduleImportWindow</name>
    <message>
        <source> 月匯入</source>
        <translation> Month import</translation>
    </message>
    <message>
        <source>日匯入</source>
        <translation>Day import</translation>
    </message>
    <message>
        <source>格式:員工編號,員工姓名,1,2,~31(以CSV格式匯入)</source>
        <translation>Layout: employee no.,name,1,2,~31 (imported as CSV)</translation>
    </message>
    <message>
        <source>格式:員工編號,員工姓名,日期,班別(以CSV格式匯入)</source>
        <translation>Layout: employee no.,name,date,shift (imported as CSV)</translation>
    </message>
    <message>
        <source>請選擇欲匯入之資料檔</source>
        <translation>Choose the file to import</translation>
    </message>
    <message>
        <source>開啟</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>deruriro::schedules::SeekSet</name>
    <message>
        <source>排班資料選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序    號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排班日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准人員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核准日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::schedules::SettimeScreen</name>
    <message>
        <source>項 次</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>排班日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>班  別</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>起始時間</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>終止時間</source>
        <translation>End</translation>
    </message>
    <message>
        <source>加 班 進</source>
        <translation>OT in</translation>
    </message>
    <message>
        <source>加 班 出</source>
        <translation>OT out</translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>出勤卡號</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>休假</source>
        <translation>Rest</translation>
    </message>
</context>
<context>
    <name>deruriro::script::DataBridge</name>
    <message>
        <source>%1: 未開啟檔案</source>
        <translation>%1: no table is open</translation>
    </message>
    <message>
        <source>未開啟檔案 %1</source>
        <translation>No table is open under %1</translation>
    </message>
    <message>
        <source>找不到欄位(%1)</source>
        <translation>No such field(%1)</translation>
    </message>
    <message>
        <source>欄位 %1 資料型態不符</source>
        <translation>Field %1: wrong data type</translation>
    </message>
    <message>
        <source>go: 沒有第 %1</source>
        <translation>go: no record %1</translation>
    </message>
    <message>
        <source>找不到資料夾(%1)</source>
        <translation>No such folder(%1)</translation>
    </message>
    <message>
        <source>skip: 須為筆數</source>
        <translation>skip: a number of records is wanted</translation>
    </message>
</context>
<context>
    <name>deruriro::shell::SeekUser</name>
    <message>
        <source>密碼設定選擇視窗</source>
        <translation>User selection window</translation>
    </message>
    <message>
        <source>識別碼</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>名稱</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>deruriro::shell::StartForm</name>
    <message>
        <source>版序:  Ver </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路徑未設定或系統未安裝!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無法執行!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程式檔%1未建立,請先建立!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::shell::UserIdDialog</name>
    <message>
        <source>權限設定查詢視窗</source>
        <translation>Rights query window</translation>
    </message>
    <message>
        <source>權限複製視窗</source>
        <translation>Rights copy window</translation>
    </message>
</context>
<context>
    <name>deruriro::shell::UserPrintScreen</name>
    <message>
        <source>系統權限設定資料列印</source>
        <translation>System rights data print</translation>
    </message>
</context>
<context>
    <name>deruriro::shell::UsersScreen</name>
    <message>
        <source>代 號</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>功 能 名 稱</source>
        <translation>Function name</translation>
    </message>
    <message>
        <source>可用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>查詢</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>列印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>金額</source>
        <translation>Amt</translation>
    </message>
    <message>
        <source>金額2</source>
        <translation>Amt 2</translation>
    </message>
    <message>
        <source>預2</source>
        <translation>Res 2</translation>
    </message>
    <message>
        <source>預3</source>
        <translation>Res 3</translation>
    </message>
    <message>
        <source>特  別  說  明</source>
        <translation>Special note</translation>
    </message>
    <message>
        <source>功能表整理中,請稍待!</source>
        <translation>Preparing the function list, please wait!</translation>
    </message>
    <message>
        <source>無資料可修改，請點選新增功能</source>
        <translation>No data to edit, please choose New</translation>
    </message>
    <message>
        <source>項目檢核中,請稍待!</source>
        <translation>Checking the functions, please wait!</translation>
    </message>
    <message>
        <source>檢核項目有更新,請再定義權限</source>
        <translation>The functions have changed, please define the rights again</translation>
    </message>
    <message>
        <source>檢核項目完成</source>
        <translation>Functions checked</translation>
    </message>
    <message>
        <source>查無資料</source>
        <translation>No data found</translation>
    </message>
    <message>
        <source>查詢模式下不可使用此功能</source>
        <translation>This function cannot be used in query mode</translation>
    </message>
    <message>
        <source>請選擇已建立的使用者識別碼複製</source>
        <translation>Please choose an existing user ID to copy</translation>
    </message>
    <message>
        <source>使用識別碼不可空白</source>
        <translation>The user ID cannot be blank</translation>
    </message>
    <message>
        <source>密碼設定檢核中,請稍待!</source>
        <translation>Checking the password, please wait!</translation>
    </message>
    <message>
        <source>檢核完成,存檔中!</source>
        <translation>Checked, saving!</translation>
    </message>
</context>
<context>
    <name>deruriro::shifts::JobgpScreen</name>
    <message>
        <source>單號不可空白,請輸入單號</source>
        <translation>The number cannot be blank, please enter a number</translation>
    </message>
</context>
<context>
    <name>deruriro::shifts::KeySearchDialog</name>
    <message>
        <source>班別資料查詢</source>
        <translation>Shift query</translation>
    </message>
    <message>
        <source>班別代號</source>
        <translation>Shift code</translation>
    </message>
    <message>
        <source>班別公休資料查詢</source>
        <translation>Shift rest-day query</translation>
    </message>
    <message>
        <source>序號</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>班別假日複製視窗</source>
        <translation>Copy shift rest days</translation>
    </message>
    <message>
        <source>序        號</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>任務編組資料查詢</source>
        <translation>Task group query</translation>
    </message>
    <message>
        <source>編組單號</source>
        <translation>Group No.</translation>
    </message>
    <message>
        <source>人員調班異動查詢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異動單號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::shifts::RstdayScreen</name>
    <message>
        <source>此單已有資料,是否刪除重新抓入</source>
        <translation>This document already has data; delete it and fetch again?</translation>
    </message>
    <message>
        <source>請輸入月份</source>
        <translation>Please enter the month</translation>
    </message>
    <message>
        <source>無資料</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>請輸入班別</source>
        <translation>Please enter the shift</translation>
    </message>
    <message>
        <source>此序號已存在，請重新輸入月份及班別</source>
        <translation>This serial number already exists, please enter the month and shift again</translation>
    </message>
</context>
<context>
    <name>deruriro::shifts::ShiftExplanation</name>
    <message>
        <source>出勤班別設定說明</source>
        <translation>Shift setting notes</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>deruriro::unreached::AddmailScreen</name>
    <message>
        <source>請選擇檔案:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::unreached::HelpPrintScreen</name>
    <message>
        <source>無此資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::unreached::SaltranScreen</name>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請輸入資料輸出之路徑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯出成功!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::unreached::SaltranfScreen</name>
    <message>
        <source>異動日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證字號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到職日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勞保保額</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健保保額</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結構代號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::unreached::TransferApply</name>
    <message>
        <source>資料傳輸成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料傳輸不成功,請重新傳輸!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::unreached::TransferExport</name>
    <message>
        <source>傳輸檔 %1 無法寫入:%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::unreached::TransferImport</name>
    <message>
        <source>傳輸檔 %1 不存在</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::unreached::WorkHoursScreen</name>
    <message>
        <source>查無資料!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deruriro::unreached::adjustment_list</name>
    <message>
        <source>員工人事調整資料瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序    號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異動日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>framework::ButtonCaption</name>
    <message>
        <source>插入一行</source>
        <translation>Insert a row</translation>
    </message>
    <message>
        <source>刪除一行</source>
        <translation>Delete a row</translation>
    </message>
    <message>
        <source>覆製一行</source>
        <translation>Copy a row</translation>
    </message>
    <message>
        <source>新增\&lt;A</source>
        <translation> New\&lt;A</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>new data</translation>
    </message>
    <message>
        <source>查詢\&lt;R</source>
        <translation>Read\&lt;R</translation>
    </message>
    <message>
        <source>查詢</source>
        <translation>Look for data</translation>
    </message>
    <message>
        <source>修改\&lt;E</source>
        <translation>Edit\&lt;E</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit data</translation>
    </message>
    <message>
        <source>刪除\&lt;D</source>
        <translation> Del\&lt;D</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>delete data</translation>
    </message>
    <message>
        <source>離開\&lt;C</source>
        <translation>Quit\&lt;C</translation>
    </message>
    <message>
        <source>離開</source>
        <translation>Quit\&lt;C</translation>
    </message>
    <message>
        <source>存檔\&lt;S</source>
        <translation>Save\&lt;S</translation>
    </message>
    <message>
        <source>存檔</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>還原\&lt;U</source>
        <translation>Undo\&lt;U</translation>
    </message>
    <message>
        <source>放棄</source>
        <translation>abort data</translation>
    </message>
    <message>
        <source>列印\&lt;P</source>
        <translation>Print\&lt;P</translation>
    </message>
    <message>
        <source>列印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>調整\&lt;O</source>
        <translation>Modi\&lt;O</translation>
    </message>
    <message>
        <source>劃面及報表調整功能</source>
        <translation>Modify the layout</translation>
    </message>
    <message>
        <source>首筆\&lt;I</source>
        <translation> Top\&lt;I</translation>
    </message>
    <message>
        <source>最前一筆</source>
        <translation>Top data</translation>
    </message>
    <message>
        <source>上筆\&lt;J</source>
        <translation>Back\&lt;J</translation>
    </message>
    <message>
        <source>上筆</source>
        <translation>Back data</translation>
    </message>
    <message>
        <source>下筆\&lt;K</source>
        <translation>Next\&lt;K</translation>
    </message>
    <message>
        <source>下筆</source>
        <translation>Next data</translation>
    </message>
    <message>
        <source>尾筆\&lt;L</source>
        <translation> End\&lt;L</translation>
    </message>
    <message>
        <source>最後一筆</source>
        <translation> End data</translation>
    </message>
    <message>
        <source>瀏灠\&lt;M</source>
        <translation>Brow\&lt;M</translation>
    </message>
    <message>
        <source>瀏灠</source>
        <translation>Brower data</translation>
    </message>
    <message>
        <source>螢幕預視\&lt;V</source>
        <translation>  Preview\&lt;V</translation>
    </message>
    <message>
        <source>螢幕預視</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>報表轉檔\&lt;T</source>
        <translation>  Convert\&lt;T</translation>
    </message>
    <message>
        <source>報表轉檔</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>印表列印\&lt;W</source>
        <translation>   Print\&lt;W</translation>
    </message>
    <message>
        <source>按左鍵列印至印表機,按右鍵可選擇列印頁數</source>
        <translation>Press the left button to print to a printer, right-click to select print pages</translation>
    </message>
    <message>
        <source> 結束離開\&lt;H</source>
        <translation>   Exit\&lt;H</translation>
    </message>
    <message>
        <source>結束離開</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>印表機設定\&lt;X</source>
        <translation> Print Set\&lt;X</translation>
    </message>
    <message>
        <source>印表機設定</source>
        <translation>Print Set</translation>
    </message>
    <message>
        <source>程式調整\&lt;G</source>
        <translation>  Modify\&lt;G</translation>
    </message>
    <message>
        <source>程式調整</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>資料匯出\&lt;E</source>
        <translation>DataExprot\&lt;E</translation>
    </message>
    <message>
        <source>資料匯出</source>
        <translation>DataExprot</translation>
    </message>
</context>
<context>
    <name>framework::GridToolbarActions</name>
    <message>
        <source>存檔完畢!</source>
        <translation>Save completed!</translation>
    </message>
    <message>
        <source>存檔不成功!請重存!</source>
        <translation>Save unsuccessful,please check and re-save!</translation>
    </message>
    <message>
        <source>離開處理</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>framework::LookupProtocol</name>
    <message>
        <source>按滑鼠二下可瀏覽資料</source>
        <translation>Browsable data under the mouse two</translation>
    </message>
</context>
<context>
    <name>framework::RecordActions</name>
    <message>
        <source>無資料可修改，請點選新增功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功!請檢查及重新輸入!(%1)</source>
        <translation>Save unsuccessful,please check and re-input!!(%1)</translation>
    </message>
    <message>
        <source>存檔完畢!是否繼續</source>
        <translation>Save success! To continue</translation>
    </message>
    <message>
        <source>是否確定刪除?</source>
        <translation>Are you sure you deleted?</translation>
    </message>
    <message>
        <source>存檔不成功!請重存!</source>
        <translation>Save unsuccessful re-deposit!</translation>
    </message>
</context>
<context>
    <name>framework::RecordNavigator</name>
    <message>
        <source>檔內無任何資料</source>
        <translation>File without any data</translation>
    </message>
    <message>
        <source>已最上一筆</source>
        <translation>The first data</translation>
    </message>
    <message>
        <source>已最後一筆</source>
        <translation>Has been for the last data</translation>
    </message>
</context>
<context>
    <name>framework::adjust_rules</name>
    <message>
        <source>請按確定鈕開始編譯程式!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程式編譯有誤:
%1</source>
        <translation>The program does not compile:
%1</translation>
    </message>
    <message>
        <source>%1(%2),不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯出檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>欄位名稱調整檔</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>framework::adjust_window</name>
    <message>
        <source>此畫面沒有調整視窗</source>
        <translation>This screen has no adjustment window</translation>
    </message>
</context>
<context>
    <name>framework::form_menu</name>
    <message>
        <source>剪  下</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>複  製</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼 上</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全 選</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>framework::gendbc</name>
    <message>
        <source>完成%1指令,請繼續&lt;@QUIT結束&gt;</source>
        <translation>Complete %1 command,please continue&lt;@QUIT&gt;</translation>
    </message>
    <message>
        <source>本系統目前有使用使用中,請使用者離線後,再執行</source>
        <translation>This system users, the user is offline, and then perform</translation>
    </message>
</context>
<context>
    <name>framework::help_rules</name>
    <message>
        <source>計算\&lt;X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算機</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明\&lt;Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日曆\&lt;Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>萬年曆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>這台電腦沒有安裝計算機程式,請先安裝其中之一:%1</source>
        <translation>No calculator is installed on this computer; please install one of: %1</translation>
    </message>
    <message>
        <source>計算機程式%1無法啟動:%2</source>
        <translation>The calculator %1 could not be started: %2</translation>
    </message>
    <message>
        <source>萬年曆</source>
        <comment>calendar window</comment>
        <translation>Calendar</translation>
    </message>
</context>
<context>
    <name>framework::help_table</name>
    <message>
        <source>程式目錄中沒有說明檔 helpzv.dbf,無法顯示操作說明</source>
        <translation>The program folder has no help file helpzv.dbf; the help cannot be shown</translation>
    </message>
    <message>
        <source>說明檔 helpzv.dbf 無法讀取(%1)</source>
        <translation>The help file helpzv.dbf cannot be read (%1)</translation>
    </message>
    <message>
        <source>說明檔中沒有說明主題 %1</source>
        <translation>The help file has no topic %1</translation>
    </message>
    <message>
        <source>沒有 helpno 欄位</source>
        <translation>it has no field helpno</translation>
    </message>
</context>
<context>
    <name>framework::lookup_rules</name>
    <message>
        <source>此編號已存在檔內</source>
        <translation>This number already exists within the file</translation>
    </message>
    <message>
        <source>此資料不在檔內</source>
        <translation>Numbers are not file</translation>
    </message>
</context>
<context>
    <name>framework::text_editor</name>
    <message>
        <source>程式編輯</source>
        <translation>Program editor</translation>
    </message>
</context>
<context>
    <name>framework::text_file_edit</name>
    <message>
        <source>檔案 %1 %2</source>
        <translation>The file %1 %2</translation>
    </message>
    <message>
        <source>無法讀取 (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>不是 UTF-8 文字檔,無法編輯</source>
        <translation>is not UTF-8 text and cannot be edited</translation>
    </message>
    <message>
        <source>無法寫入 (%1)</source>
        <translation>cannot be written (%1)</translation>
    </message>
</context>
<context>
    <name>framework::tile_rules</name>
    <message>
        <source>無法建立通道,請重新進入系統</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>framework::unused_groups</name>
    <message>
        <source>說明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>framework::unused_rules</name>
    <message>
        <source>印表機</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>螢光幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檔  案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>沒有照片欄位 %1.%2</source>
        <translation>There is no picture field %1.%2</translation>
    </message>
    <message>
        <source>圖形檔 %1 無法讀取</source>
        <translation>The picture file %1 cannot be read</translation>
    </message>
    <message>
        <source>程式檔%1未建立,請先建立!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modules::ClockMonth</name>
    <message>
        <source>上班遲到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班早退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>當日缺勤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班未刷卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班未刷卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曠職</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modules::ClockPunch</name>
    <message>
        <source>存檔不成功,請重來!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modules::roster</name>
    <message>
        <source>月份輸入錯誤，請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modules::roster_save</name>
    <message>
        <source>排班單號不可為自行輸入，請重新設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>明細內無資料可存檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔失敗，請重存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此月份的排班資料已被其他使用者異動，請重新代入資料後再存檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔成功</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>output::PreviewActions</name>
    <message>
        <source>檔案已存在, 是否取代: %1</source>
        <translation>The file exists already; replace it: %1</translation>
    </message>
    <message>
        <source>檔案已存在, 是否取代: %1 等 %2 個檔案</source>
        <translation>These files exist already; replace them: %1 and %3 more</translation>
    </message>
</context>
<context>
    <name>output::SpreadsheetList</name>
    <message>
        <source>清單參數 nmidcol 未設定</source>
        <translation>The list parameter nmidcol is not set</translation>
    </message>
    <message>
        <source>MS.Excel資料轉檔中,請稍待...........</source>
        <translation>MS.Excel please wait for data conversion....</translation>
    </message>
    <message>
        <source>結束條件不是邏輯運算式:%1</source>
        <translation>The end condition is not a logical expression: %1</translation>
    </message>
    <message>
        <source>列印日期:%1/頁次:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小計:共%1 筆</source>
        <translation>Subtotal:%1 records</translation>
    </message>
    <message>
        <source>總計:共%1 筆</source>
        <translation>Total:%1 records</translation>
    </message>
    <message>
        <source>清單程式無法執行:%1</source>
        <translation>The list program cannot be run: %1</translation>
    </message>
</context>
<context>
    <name>output::conversion_options</name>
    <message>
        <source>轉EXCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉WORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉英文PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉文字檔TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉%1行動報表檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1轉檔會因資料或系統電腦環境不同如記憶體大小或報表排版方式,產生一些不正確性,可以減少頁數或資料量減少發生,或以資料匯出方式進行</source>
        <translation>%1 Conversion information or system computer environment, such as the size of the memory or statements typesetting, some inaccuracies, you can reduce the number of pages or the amount of data to reduce the occurrence or export data</translation>
    </message>
    <message>
        <source>本功能為簡易版,PDF僅支援英文字及英文版文件,可選購OrvanePDF轉檔套件</source>
        <translation>This function is a simplified version of PDF supports only English words and English versions of files, optional  PDF file conversion kit</translation>
    </message>
    <message>
        <source>本功能為簡易版,JPG轉檔因電腦環境有雜訊干擾或記憶體不足,會造成轉檔雜訊,可利用小畫家等圖形編輯軟體去除,或選購Orvane圖檔轉檔套件</source>
        <translation>This function is a simple version, JPG file conversion computer environment noise interference or lack of memory, will cause the transcoding noise, can be used to the Paint graphics editing software to remove, or buy drawing file conversion kit</translation>
    </message>
    <message>
        <source>轉文字檔之表頭為欄位排列順序說明,與內容資料非對位,資料內容為對齊</source>
        <translation>Turn text file header description field order, and content information of non-aligned bit, data content</translation>
    </message>
    <message>
        <source>%1為行動報表檔,以Orvane報表預覽工具即可開啟或列印,使報表的攜帶性與機密性大為提高</source>
        <translation>%1 is the portable report file: the Orvane report preview tool opens or prints it, which makes reports far more portable and confidential</translation>
    </message>
    <message>
        <source>無此轉檔格式: %1</source>
        <translation>There is no conversion to %1</translation>
    </message>
</context>
<context>
    <name>output::conversions</name>
    <message>
        <source>轉檔完成,共轉%1張,主檔名為:%2%3.JPG....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>output::layout_editor</name>
    <message>
        <source>報表格式編輯</source>
        <translation>Report layout editor</translation>
    </message>
</context>
<context>
    <name>output::mail_button_press</name>
    <message>
        <source>附件檔案不存在: %1</source>
        <translation>The attachment file does not exist: %1</translation>
    </message>
    <message>
        <source>傳送完成!</source>
        <translation>The transfer is complete!</translation>
    </message>
</context>
<context>
    <name>output::output_routine</name>
    <message>
        <source>報表格式檔不存在: rpt/%1.json</source>
        <translation>The report layout rpt/%1.json does not exist</translation>
    </message>
    <message>
        <source>匯出程式執行錯誤: %1</source>
        <translation>The export program failed: %1</translation>
    </message>
    <message>
        <source>匯出格式檔未製作,檔名:%1  !以原始資料匯出EXCEL</source>
        <translation>Export format file is not produced,filename:%1  !Export raw excel data</translation>
    </message>
    <message>
        <source>無法開啟檔案: %1</source>
        <translation>The file cannot be opened: %1</translation>
    </message>
    <message>
        <source>自動產生匯出格式檔:%1</source>
        <translation>Automatically generate the export format file:%1</translation>
    </message>
    <message>
        <source>匯出格式範本檔不存在: prg/stdrptexport.*</source>
        <translation>The export template prg/stdrptexport.* is not there</translation>
    </message>
    <message>
        <source>自生匯出格式檔:%1 已完成,修改格式請至調整功能修改</source>
        <translation>Automatically generate the export format file:%1 Completed, modify the format to adjust the function to modify</translation>
    </message>
    <message>
        <source>報表資料整理中,請稍後!....</source>
        <translation>Report data compilation, please wait!....</translation>
    </message>
    <message>
        <source>頁數起迄輸入錯誤,電腦自動調整為從%1 至 %2</source>
        <translation>page number input error,computer automatically replace from%1 to %2</translation>
    </message>
    <message>
        <source>檔案名稱:%1</source>
        <translation>Filename:%1</translation>
    </message>
    <message>
        <source>檔案名稱:%1  轉檔完成</source>
        <translation>Filename:%1  Conversion to complete</translation>
    </message>
    <message>
        <source>PDF 檔無法設定密碼, 未產生 %1</source>
        <translation>A PDF file cannot be given a password here; %1 was not written</translation>
    </message>
    <message>
        <source>檔案已存在, 是否取代: %1</source>
        <translation>The file exists already; replace it: %1</translation>
    </message>
</context>
<context>
    <name>output::preview_window</name>
    <message>
        <source>報表預覽器 V1.0</source>
        <translation>Report Preview V1.0</translation>
    </message>
</context>
<context>
    <name>output::printer_setup</name>
    <message>
        <source>紙張寬(Paper width)</source>
        <translation>Paper width</translation>
    </message>
    <message>
        <source>紙張高(Paper height)</source>
        <translation>Paper height</translation>
    </message>
    <message>
        <source>最小左邊界(MinMargin left)</source>
        <translation>MinMargin left</translation>
    </message>
    <message>
        <source>最小上邊界(MinMargin top)</source>
        <translation>MinMargin top</translation>
    </message>
    <message>
        <source>最小右邊界(MinMargin right)</source>
        <translation>MinMargin right</translation>
    </message>
    <message>
        <source>最小下邊界(MinMargin bottom)</source>
        <translation>MinMargin bottom</translation>
    </message>
    <message>
        <source>左邊界(Margin left)</source>
        <translation>Margin left</translation>
    </message>
    <message>
        <source>上編界(Margin top)</source>
        <translation>Margin top</translation>
    </message>
    <message>
        <source>右編界(Margin right)</source>
        <translation>Margin right</translation>
    </message>
    <message>
        <source>下編界(Margin bottom)</source>
        <translation>Margin bottom</translation>
    </message>
    <message>
        <source>印表機名稱(Device name)</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>紙張名稱(Form name)</source>
        <translation>Form name</translation>
    </message>
    <message>
        <source>驅動程式版本(Driver version)</source>
        <translation>Driver version</translation>
    </message>
    <message>
        <source>DEVMODE structure size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向性(Orientation)</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>頁號(Paper size)</source>
        <translation>Paper size</translation>
    </message>
    <message>
        <source>紙張長(Paper length)</source>
        <translation>Paper length</translation>
    </message>
    <message>
        <source>度量(Scale)</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>列印份數(Copies)</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>預設來源(Default source)</source>
        <translation>Default source</translation>
    </message>
    <message>
        <source>列印品質(Print quality)</source>
        <translation>Print quality</translation>
    </message>
    <message>
        <source>Y解析度(Y resolution)</source>
        <translation>Y resolution</translation>
    </message>
    <message>
        <source>媒體(Media type)</source>
        <translation>Media type</translation>
    </message>
    <message>
        <source>Ditherting type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>驅動程式(Device driver name)</source>
        <translation>Device driver name</translation>
    </message>
    <message>
        <source>輸出埠(Output port)</source>
        <translation>Output port</translation>
    </message>
    <message>
        <source>預設印表機(The printer is default)</source>
        <translation>The printer is default</translation>
    </message>
</context>
<context>
    <name>output::spreadsheet_list</name>
    <message>
        <source>W欄位設定格式錯誤!%1</source>
        <translation>WField is set to the malformed!%1</translation>
    </message>
    <message>
        <source>欄位運算式無法計算:%1</source>
        <translation>The column expression cannot be evaluated: %1</translation>
    </message>
    <message>
        <source>試算表檔案無法寫入:%1 %2</source>
        <translation>The spreadsheet file cannot be written: %1 %2</translation>
    </message>
    <message>
        <source>試算表程式無法開啟檔案:%1 %2</source>
        <translation>The spreadsheet application cannot open the file: %1 %2</translation>
    </message>
</context>
<context>
    <name>payroll_transfer::day_settlement</name>
    <message>
        <source>班別 %1 的工作時數為 0,無法計算員工 %2 於 %3 的出勤天數,請先修正班別資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>payroll_transfer::payroll_save</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
    <message>
        <source>資料表沒有欄位(%1)</source>
        <translation>The table has no field(%1)</translation>
    </message>
    <message>
        <source>員工 %1 的結轉合計 %2 為 %3,超出人事薪資欄位的範圍,無法結轉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工 %1 的累計 %2 原為 %3,加上本次結轉後為 %4,超出人事薪資欄位的範圍,無法結轉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>payroll_transfer::transfer_cancel</name>
    <message>
        <source>期間不可為空白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消結轉註記,可再次結轉,但需先行刪除薪資之出勤資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>payroll_transfer::transfer_run</name>
    <message>
        <source>期間不可為空白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所選擇的範圍有已轉資料，請確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所選擇的範圍無資料，請確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入存檔成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料存於資料庫伺服器時,無法連結人事薪資資料夾,結轉資料不能寫入人事薪資系統:伺服器的交易不能包含資料夾中的檔案。請先取消「連結人事薪資」的設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料讀取失敗,請確認!!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所選擇的範圍無請假資料，請確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所選擇範圍請假資料已結轉過，請確認</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::applicant_take</name>
    <message>
        <source>此員工已有資料,是否抓入新資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::choice_list</name>
    <message>
        <source>員工資料瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到職日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證號</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::contact_lists</name>
    <message>
        <source>所有部門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依部門</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::data_sheet</name>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>機車</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>汽車</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>國語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>台語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半月薪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無限制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉帳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自領</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AB型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>役畢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未役</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>免役</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>己婚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未婚</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::education_query</name>
    <message>
        <source>無此查詢資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::employee_browse_list</name>
    <message>
        <source>員工資料瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到職日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文職稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文職稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電話</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>傳真</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戶籍地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通訊地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉帳帳號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>銀行代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>銀行名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到 職 日</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::employee_list_report</name>
    <message>
        <source>依部門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依到職日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依通訊地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依年資</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依職等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::employee_rules</name>
    <message>
        <source>此身份證號輸入錯誤請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此身份證號與員工[%1]重覆請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遲  到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>早  退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號不可為空白,請重新輸入</source>
        <translation>Employee number cannot be blank, please re-enter</translation>
    </message>
</context>
<context>
    <name>personnel::employee_status</name>
    <message>
        <source>在職員工</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>離職員工</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部員工</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::employee_windows</name>
    <message>
        <source>員工照片放大視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附件內容瀏灠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所得人證號別輸入說明 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證統一編號輸入說明 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所得人證號別:為一位文數字;所得人即謂員工;說明如下:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1)所得人為事業團體。輸入[1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2)所得人為在國內無地址之外僑(在中華民國境內住滿183天)。輸入[3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3)所得人為在國內有地址之外僑(在中華民國境內住滿183天)。輸入[4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4)所得人為大陸地區個人。輸入[5]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5)所得人為大陸地區法人,團體或其他機構。輸入[6]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6)所得人為非居住者(在中華民國境內未住滿183天)。輸入[7]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7)所得人為總機構在中華民國境外且境內有分支機構或代理人者。輸入[8]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8)所得人為總機構在中華民國境外且境內無分支機構或代理人者。輸入[9]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9)所得人為本國個人。輸入[0]或空白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證號:為十位文數字,說明如下:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1)本國個人(證號別空白),其身分證號第一位必為英文字母,第二位必為1或2,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第三位必為0、1、2、3四個數字,第四位至第十位必為數字,以上幾點稱為</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形式要件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2)事業團體(證號別為1),其統一編號為八位純數字,左靠,最後兩位應留空白。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3)外僑(證號別為3或4),其統一編號前八位採護照之西元出生年、月、日;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後兩位則採護照內英文姓名第一字之前兩位字母。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4)大陸地區人士、法人、團體或其他機構(證號別為5或6),其統一編號編配方式:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a.有大陸地區之居民身分證者:以其編號之後十位填註之。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b.無大陸地區之居民身分證者:第一為填9,第二位至第七位填西元出生年之後</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兩位及月、日各兩位;第八位至十位填空白。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例如:1975年6月21日出生者,應填寫為[9750621   ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c.大陸地區法人、團體或其他機構(證號別為6),本欄免輸入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5)非居住者(證號別為7或8),其統一編號編配方式如下:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a.個人(證號別7):其統一編號前八位採護照內之西元出生年、月、日;後兩位則</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>採護照內英文姓名第一個字之前兩位字母。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b.總機構在中華民國境外且境內有分支機構或代理人者(證號別8):其統一編號為</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>八位純數字,左靠,最後兩位應留空白。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c.總機構在中華民境境外且境內無分支機構或代理人者(證號別9):本欄免填報。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檔案路徑超過%1個字元,無法存入,請將檔案移至較短的路徑後再選:%2</source>
        <translation>The file path is longer than %1 characters and cannot be stored; move the file to a shorter path and choose it again: %2</translation>
    </message>
</context>
<context>
    <name>personnel::job_grades</name>
    <message>
        <source>職等代號已重複%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::missing_table</name>
    <message>
        <source>找不到檔案(%1)</source>
        <translation>File not found(%1)</translation>
    </message>
</context>
<context>
    <name>personnel::multi_select_list</name>
    <message>
        <source>員工資料選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到職日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門資料選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門名稱</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::org_chart_windows</name>
    <message>
        <source>部門資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部 門 名 稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>層級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主    管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門組織結構資料瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組織代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組織名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建檔日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>personnel::seek_windows</name>
    <message>
        <source>員工資料選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員  工  名  稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到 職 日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部  門  名  稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>層級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主    管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部門組織選擇視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組織代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組  織  名  稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建檔日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職等代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>職  等  名  稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人才基本資料查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人才編號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓    名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>專長1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>學    歷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通訊地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>薪資項目查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項  目  名  稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>＋／－</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>預設金額</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>薪資結構查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序    號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結構名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加項</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>科目名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>減項</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>punches::attendance_batch</name>
    <message>
        <source>傳輸資料有誤或無資料，請再確認##1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請將排班序號調整為流水號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存檔不成功,請重存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入存檔成功!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>punches::clock_download</name>
    <message>
        <source>資料下載中請稍候</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料下載完畢!!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>punches::clock_text</name>
    <message>
        <source>無下載資料!!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡鐘匯入程式無法執行完畢,請確認!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡資料檔案無法讀取,請確認!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡資料第%1行含有無法辨識的字元,請確認!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入路徑錯誤!!!請確認!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>punches::import_run</name>
    <message>
        <source>傳輸資料有誤或無資料，請再確認##2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資料讀取失敗,請確認!!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此檔案重複匯入,請確認後再行匯入&lt;單號:%1 日期:%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終止時間不正確</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>punches::leave_conversion</name>
    <message>
        <source>時間格式不合請確認(2400)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>punches::punch_document</name>
    <message>
        <source>明細有資料是否代入資料?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入無資料!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>punches::punch_print</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
</context>
<context>
    <name>punches::punch_search</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
</context>
<context>
    <name>report::expression</name>
    <message>
        <source>運算式 &quot;%1&quot; 第 %2 字: %3</source>
        <translation>Expression &quot;%1&quot;, column %2: %3</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>text</translation>
    </message>
    <message>
        <source>數值</source>
        <translation>number</translation>
    </message>
    <message>
        <source>邏輯值</source>
        <translation>logical</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>date</translation>
    </message>
    <message>
        <source>日期時間</source>
        <translation>date-time</translation>
    </message>
    <message>
        <source>圖形資料</source>
        <translation>picture data</translation>
    </message>
    <message>
        <source>多出的 &quot;%1&quot;</source>
        <translation>unexpected &quot;%1&quot;</translation>
    </message>
    <message>
        <source>文字沒有結束的引號</source>
        <translation>the text has no closing quote</translation>
    </message>
    <message>
        <source>看不懂的字元 &quot;%1&quot;</source>
        <translation>unexpected character &quot;%1&quot;</translation>
    </message>
    <message>
        <source>缺少 &quot;:&quot;</source>
        <translation>&quot;:&quot; expected</translation>
    </message>
    <message>
        <source>缺少 &quot;)&quot;</source>
        <translation>&quot;)&quot; expected</translation>
    </message>
    <message>
        <source>此處不能是 &quot;%1&quot;</source>
        <translation>&quot;%1&quot; cannot stand here</translation>
    </message>
    <message>
        <source>運算式不完整</source>
        <translation>the expression is incomplete</translation>
    </message>
    <message>
        <source>沒有名為 %1 的欄位或變數</source>
        <translation>no field or variable is named %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不能用於%2</source>
        <translation>&quot;%1&quot; cannot take a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不能用於%2與%3</source>
        <translation>&quot;%1&quot; cannot take a %2 and a %3</translation>
    </message>
    <message>
        <source>條件必須是邏輯值</source>
        <translation>the condition must be logical</translation>
    </message>
    <message>
        <source>沒有名為 %1 的函數</source>
        <translation>no function is named %1</translation>
    </message>
    <message>
        <source>%1 的參數個數不對</source>
        <translation>%1 takes %2 arguments</translation>
    </message>
    <message>
        <source>%1 的第 %2 個參數必須是%3</source>
        <translation>argument %2 of %1 must be a %3</translation>
    </message>
    <message>
        <source>運算式 &quot;%1&quot; 除以零</source>
        <translation>Expression &quot;%1&quot; divides by zero</translation>
    </message>
    <message>
        <source>巢狀超過 %1 層</source>
        <translation>nests deeper than %1 levels</translation>
    </message>
</context>
<context>
    <name>report::layout</name>
    <message>
        <source>報表格式檔 %1: %2</source>
        <translation>Report layout %1: %2</translation>
    </message>
    <message>
        <source>報表格式檔 %1 的 %2: %3</source>
        <translation>Report layout %1, %2: %3</translation>
    </message>
    <message>
        <source>不認得的項目</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>必須是物件 {...}</source>
        <translation>must be an object {...}</translation>
    </message>
    <message>
        <source>缺少此項</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>必須是數字</source>
        <translation>must be a number</translation>
    </message>
    <message>
        <source>不能是負數</source>
        <translation>cannot be negative</translation>
    </message>
    <message>
        <source>必須是 true 或 false</source>
        <translation>must be true or false</translation>
    </message>
    <message>
        <source>必須是文字</source>
        <translation>must be a text</translation>
    </message>
    <message>
        <source>紙張 %1 不認得 (可用 A3, A4, A5, Letter, Legal 或寬高)</source>
        <translation>paper %1 is not known (A3, A4, A5, Letter, Legal, or a width and height)</translation>
    </message>
    <message>
        <source>紙張名稱與寬高只能擇一</source>
        <translation>give a paper size or a width and height, not both</translation>
    </message>
    <message>
        <source>必須是 portrait 或 landscape</source>
        <translation>must be portrait or landscape</translation>
    </message>
    <message>
        <source>邊界之內沒有可印的範圍</source>
        <translation>the margins leave nothing to print on</translation>
    </message>
    <message>
        <source>字型名稱必須是文字</source>
        <translation>font names must be texts</translation>
    </message>
    <message>
        <source>必須是字型名稱或名稱的清單</source>
        <translation>must be a font name or a list of names</translation>
    </message>
    <message>
        <source>字型 %1 沒有定義</source>
        <translation>font %1 is not defined</translation>
    </message>
    <message>
        <source>必須是 left, center 或 right</source>
        <translation>must be left, center or right</translation>
    </message>
    <message>
        <source>不是顏色 (例: #E0E0E0)</source>
        <translation>is not a colour (for example #E0E0E0)</translation>
    </message>
    <message>
        <source>圖形必須有 file 或 expression 其中之一</source>
        <translation>a picture takes either a file or an expression</translation>
    </message>
    <message>
        <source>找不到圖形檔 %1</source>
        <translation>the picture file %1 is not there</translation>
    </message>
    <message>
        <source>種類 %1 不認得 (可用 text, field, line, box, picture)</source>
        <translation>type %1 is not known (text, field, line, box, picture)</translation>
    </message>
    <message>
        <source>超出區段的高度 %1mm</source>
        <translation>reaches past the band&apos;s height of %1 mm</translation>
    </message>
    <message>
        <source>超出邊界之內的寬度 %1mm</source>
        <translation>reaches past the width between the margins, %1 mm</translation>
    </message>
    <message>
        <source>必須是清單 [...]</source>
        <translation>must be a list [...]</translation>
    </message>
    <message>
        <source>群組名稱 %1 重複</source>
        <translation>group name %1 is used twice</translation>
    </message>
    <message>
        <source>變數名稱 %1 重複</source>
        <translation>variable name %1 is used twice</translation>
    </message>
    <message>
        <source>必須是 value, sum 或 count</source>
        <translation>must be value, sum or count</translation>
    </message>
    <message>
        <source>count 只計筆數, 不取值</source>
        <translation>a count counts rows and takes no value</translation>
    </message>
    <message>
        <source>沒有名為 %1 的群組 (或用 report, page)</source>
        <translation>no group is named %1 (or use report, page)</translation>
    </message>
    <message>
        <source>區段高 %1mm, 頁首頁尾之間只有 %2mm</source>
        <translation>the band is %1 mm high, but only %2 mm lie between the page header and footer</translation>
    </message>
    <message>
        <source>頁首與頁尾比紙張還高</source>
        <translation>the page header and footer are higher than the page</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 字不是正確的 JSON (%3)</source>
        <translation>line %1, column %2 is not valid JSON (%3)</translation>
    </message>
    <message>
        <source>整個檔案必須是物件 {...}</source>
        <translation>the file must hold one object {...}</translation>
    </message>
    <message>
        <source>無法讀取 (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>字型大小必須大於零且不超過 %1 點</source>
        <translation>the size must be above zero and at most %1 points</translation>
    </message>
    <message>
        <source>紙張的寬與高必須大於 0 且不超過 %1mm</source>
        <translation>the paper&apos;s width and height must be above 0 and at most %1 mm</translation>
    </message>
    <message>
        <source>線寬不能超過 %1mm</source>
        <translation>the pen can be at most %1 mm wide</translation>
    </message>
    <message>
        <source>小數位數必須是 0 到 %1 的整數</source>
        <translation>the places must be a whole number from 0 to %1</translation>
    </message>
</context>
<context>
    <name>report::paint_targets</name>
    <message>
        <source>無法寫入檔案 %1 (%2)</source>
        <translation>Cannot write the file %1 (%2)</translation>
    </message>
    <message>
        <source>範圍內沒有報表的頁, 未寫入 %1</source>
        <translation>The range holds no page of the report; %1 was not written</translation>
    </message>
    <message>
        <source>印表機無法列印</source>
        <translation>The printer cannot print</translation>
    </message>
</context>
<context>
    <name>report::renderer</name>
    <message>
        <source>列印條件必須是邏輯值</source>
        <translation>the print condition must be logical</translation>
    </message>
    <message>
        <source>圖形的運算式必須給出檔名文字</source>
        <translation>a picture&apos;s expression must give a file name</translation>
    </message>
    <message>
        <source>圖形資料不能印成文字</source>
        <translation>picture data cannot be printed as text</translation>
    </message>
    <message>
        <source>變數與資料欄位同名</source>
        <translation>the variable has the name of a field of the rows</translation>
    </message>
    <message>
        <source>sum 只能加總數值</source>
        <translation>a sum adds numbers only</translation>
    </message>
    <message>
        <source>報表資料沒有連結欄位 %1</source>
        <translation>the rows have no field %1 to link by</translation>
    </message>
</context>
<context>
    <name>report::report_file</name>
    <message>
        <source>%1 不是可開啟的報表檔 (%2)</source>
        <translation>%1 is not a report file that can be opened (%2)</translation>
    </message>
</context>
<context>
    <name>report::row_source</name>
    <message>
        <source>報表的資料表 %1 不存在</source>
        <translation>The report&apos;s table %1 does not exist</translation>
    </message>
</context>
<context>
    <name>reports::daily_report</name>
    <message>
        <source>%1小時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共%1天 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>當日缺勤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班未刷卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班未刷卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班遲到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曠職%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班早退</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::daily_report_print</name>
    <message>
        <source>下列人員當日所屬任務編組超過18組,備註欄只列前18組,各編組仍照常列印:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此範圍無任何資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::day_lists</name>
    <message>
        <source>日期不可為空白!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無此日期資料!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無此期間資料!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日到工人員一覽表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::employee_attendance</name>
    <message>
        <source>天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班遲到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曠職</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班早退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遲到早退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷卡異常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>當日缺勤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公休</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::employee_attendance_print</name>
    <message>
        <source>無此出勤資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::flexible_report</name>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異常</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::flexible_report_print</name>
    <message>
        <source>星期一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>此範圍無任何資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::month_crosstab</name>
    <message>
        <source>天</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::overtime_report</name>
    <message>
        <source>平時加班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假日加班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無此期間資料!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::period_listings</name>
    <message>
        <source>期間請假明細列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請假日期 從</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>期間外出明細列印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外出日期 從</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::shift_change_list</name>
    <message>
        <source>無任何調班異動資料</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>schedules::schedule_tables</name>
    <message>
        <source>找不到資料表(%1)</source>
        <translation>No table(%1)</translation>
    </message>
</context>
<context>
    <name>schema::container_builder</name>
    <message>
        <source>檢視 %1:%2</source>
        <translation>view %1: %2</translation>
    </message>
    <message>
        <source>資料表 %1 不存在</source>
        <translation>there is no table %1</translation>
    </message>
    <message>
        <source>欄位 %1 不存在</source>
        <translation>column %1 reads no field</translation>
    </message>
    <message>
        <source>排序欄位 %1 不存在</source>
        <translation>cannot order by %1</translation>
    </message>
    <message>
        <source>參數 ?%1 不明</source>
        <translation>unknown parameter ?%1</translation>
    </message>
    <message>
        <source>參數 ?%1.%2 不明</source>
        <translation>parameter ?%1.%2 names no column of a view</translation>
    </message>
    <message>
        <source>資料庫 %1 已有同名的檢視</source>
        <translation>the database %1 has a view of that name</translation>
    </message>
    <message>
        <source>檢視 %1 無法開啟:%2</source>
        <translation>view %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1 與 %2 同名(%3)</source>
        <translation>%1 and %2 both take the name %3</translation>
    </message>
    <message>
        <source>資料表 %1</source>
        <translation>the table %1</translation>
    </message>
    <message>
        <source>資料表 %1 的索引 %2</source>
        <translation>the tag %2 of table %1</translation>
    </message>
    <message>
        <source>檢視目錄 %1</source>
        <translation>the view catalogue %1</translation>
    </message>
    <message>
        <source>欄位目錄 %1</source>
        <translation>the field catalogue %1</translation>
    </message>
    <message>
        <source>資料庫 %1 建立失敗,步驟「%2」:%3</source>
        <translation>Building the database %1 failed at &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>資料夾 %1 不存在</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>無法設定 %1 的權限</source>
        <translation>cannot set the mode of %1</translation>
    </message>
    <message>
        <source>無法取代 %1</source>
        <translation>cannot replace %1</translation>
    </message>
    <message>
        <source>資料庫 %1 未開啟</source>
        <translation>the database %1 is not open</translation>
    </message>
    <message>
        <source>資料庫 %1 沒有資料表 %2</source>
        <translation>the database %1 has no table %2</translation>
    </message>
</context>
<context>
    <name>schema::data_move</name>
    <message>
        <source>資料表 %1.%2 無法複製:%3</source>
        <translation>table %1.%2 cannot be copied: %3</translation>
    </message>
    <message>
        <source>資料庫 %1 複製後與原資料不符:%2</source>
        <translation>the copy of %1 differs from its source: %2</translation>
    </message>
    <message>
        <source>無法設定資料庫的搜尋路徑 (需資料庫擁有者):%1</source>
        <translation>The database&apos;s search path cannot be set (the move needs the database&apos;s owner): %1</translation>
    </message>
    <message>
        <source>資料已在資料庫伺服器上</source>
        <translation>The data are already on a database server</translation>
    </message>
    <message>
        <source>資料並不在資料庫伺服器上</source>
        <translation>The data are not on a database server</translation>
    </message>
</context>
<context>
    <name>schema::dbase_source</name>
    <message>
        <source>資料表檔 %1 無法讀取:%2</source>
        <translation>the table file %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>schema::payroll_link</name>
    <message>
        <source>資料存於資料庫伺服器時,無法連結人事薪資資料夾:伺服器的交易不能包含資料夾中的檔案,人事資料仍使用伺服器上的資料</source>
        <translation>The payroll link cannot be used while the data are on a database server: the server&apos;s transactions cannot take in the files of a folder. The personnel data on the server are used</translation>
    </message>
    <message>
        <source>人事薪資路徑中沒有人事資料庫: %1</source>
        <translation>The payroll data path holds no personnel database: %1</translation>
    </message>
</context>
<context>
    <name>schema::rebuild</name>
    <message>
        <source>資料表 %1 第 %2 筆資料無法回覆:%3</source>
        <translation>row %2 of table %1 cannot be brought back: %3</translation>
    </message>
    <message>
        <source>資料庫 %1 沒有資料表 %2</source>
        <translation>the database %1 has no table %2</translation>
    </message>
    <message>
        <source>資料庫 %1 的來源 %2 不存在,舊資料未變動</source>
        <translation>the source %2 of the database %1 does not exist; its data are unchanged</translation>
    </message>
</context>
<context>
    <name>schema::restore</name>
    <message>
        <source>資料庫 %1 無法還原:%2</source>
        <translation>the database %1 cannot be restored: %2</translation>
    </message>
    <message>
        <source>檔案 %1 不存在</source>
        <translation>the file %1 does not exist</translation>
    </message>
</context>
<context>
    <name>script::data_workspace</name>
    <message>
        <source>未開啟檔案</source>
        <translation>No table is open</translation>
    </message>
    <message>
        <source>找不到檔案(%1)</source>
        <translation>No such table(%1)</translation>
    </message>
    <message>
        <source>找不到欄位(%1)</source>
        <translation>No such field(%1)</translation>
    </message>
    <message>
        <source>欄位 %1 寬度只有 %2</source>
        <translation>Field %1 holds only %2 characters</translation>
    </message>
    <message>
        <source>命令中斷</source>
        <translation>The command stopped</translation>
    </message>
    <message>
        <source>逐筆條件執行中,不能開啟、關閉、選擇或寫入資料表</source>
        <translation>A row&apos;s condition cannot open, close, select or write a table</translation>
    </message>
</context>
<context>
    <name>shell::login</name>
    <message>
        <source>密碼不符,請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密碼不符;請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用等級未建立,請洽系統管理員</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無法產生密碼雜湊</source>
        <translation>the password cannot be hashed</translation>
    </message>
</context>
<context>
    <name>shell::login_screen</name>
    <message>
        <source>系統登入處理</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::menu_table</name>
    <message>
        <source>「%1」功能尚未建立</source>
        <translation>The function %1 is not built yet</translation>
    </message>
</context>
<context>
    <name>shell::start_form_rules</name>
    <message>
        <source>使用權限不足,不可使用此功能</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::user_editor</name>
    <message>
        <source>此列不存在</source>
        <translation>the row is not there</translation>
    </message>
    <message>
        <source>無法產生密碼雜湊</source>
        <translation>the password cannot be hashed</translation>
    </message>
</context>
<context>
    <name>shifts::jobgp_screen</name>
    <message>
        <source>任務編組資料瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編組單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組別名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>專案代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>專案名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效起日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效止日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建檔日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shifts::schedule_editing</name>
    <message>
        <source>員工編號%1不存在請檢查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別代號%1不存在請檢查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已重覆排班%1請檢查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>當月份已匯入過，請確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此排班表無資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此排班表已有資料,是否刪除重新抓入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shifts::schedule_fill</name>
    <message>
        <source>查無資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>檔案不存在,請檢查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入月份不正確,請確認!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>明細中已有資料,是否匯入?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入檔第%1行含有無法辨識的字元,請確認!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shifts::witem_screen</name>
    <message>
        <source>(1)  點選跨夜時，終止時間即為隔天時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(2)  如點選彈性工時，即無遲到早退、加班費計算，但可輸入最遲上班時間，遲於
最遲上班時間進入公司，則可設定需請幾小時假，如無請假則算曠職</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(3)  匯入資料格式為自訂時，則忘打卡皆為不結轉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4) 如有允許遲到時間及允許早退時間，只要遲到及早退時間小於此時間內皆不算遲到
遲到及早退時間大於計算遲到及早退時間，依參數設定計算曠職時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別資料瀏覽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班別名稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班時數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班進</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加班出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tiles</name>
    <message>
        <source>S 讀取重量為0,請重試!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S注意!銷售後庫存量:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>將小於安全庫存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S 此商品為限時促銷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S 此商品目前於</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停賣狀態,請選擇其它商品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S 無此貨品,請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S 通道無法建立，請重新進入系統。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>touch::area_tables</name>
    <message>
        <source>用餐中</source>
        <translation>Dine In</translation>
    </message>
    <message>
        <source>本桌已選入,不必重覆選取</source>
        <translation>This table has been selected,do not have to repeat the selected</translation>
    </message>
    <message>
        <source>本桌%1,無法執行換桌作業!</source>
        <translation>The table%1,can not change table!</translation>
    </message>
    <message>
        <source>本桌無點餐資料,不須執行換桌作業!</source>
        <translation>This table without order item,not required to perform change table!</translation>
    </message>
    <message>
        <source>本桌不是空桌,無法執行換桌作業,請重新點選</source>
        <translation>This table not empty table,can not perform,please choice another</translation>
    </message>
    <message>
        <source>確定換桌至%1?</source>
        <translation>Change table to %1?</translation>
    </message>
    <message>
        <source>換桌完成!</source>
        <translation>In other tables to complete!</translation>
    </message>
    <message>
        <source>桌號鍵值%1不在區域資料的桌位欄1至%2之內,無法處理</source>
        <translation>Table key %1 is outside the table columns 1 to %2 of the area record and cannot be handled</translation>
    </message>
</context>
<context>
    <name>touch::menu_order</name>
    <message>
        <source>通道無法建立,請重新進入系統</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此商品已停售</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此商品為限時銷售</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此商品為限時促銷</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>touch::rental_touch</name>
    <message>
        <source>無此貨品,請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>touch::sales_touch</name>
    <message>
        <source>無此貨品,請重新輸入</source>
        <translation>The absence of such goods, please re-enter</translation>
    </message>
</context>
<context>
    <name>touch::table_road</name>
    <message>
        <source>沒有定義的資料表或欄位(%1)</source>
        <translation>No such table or field(%1)</translation>
    </message>
    <message>
        <source>伺服器的回覆無法讀取(%1)</source>
        <translation>The server&apos;s reply cannot be read(%1)</translation>
    </message>
</context>
<context>
    <name>touch::tables</name>
    <message>
        <source>目前此桌%1已在點餐中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1用餐結帳鎖定已解鎖,目前可再加點餐!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1用餐結帳鎖定,目前無法再加點餐!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1目前此桌用餐結帳鎖定,無法加點餐!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌保留中,無法執行點餐作業!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請輸入正確的資訊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二螢幕程式無法啟動(%1):%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌已選入,不必重覆選取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請先清桌後,再行點餐!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌%1,無法執行換桌作業!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌已併桌,無法執行換桌作業!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌無點餐資料,不須執行換桌作業!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌不是空桌,無法執行換桌作業,請重新點選</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌已併桌,無法執行換桌作業,請重新點選</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定換桌至%1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>換桌完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無法建立通道,請重新進入系統x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌已撤桌無法執行拆桌作業,請重新選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌已併桌,無法再執行拆桌作業,請重新選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌保留中,無法執行拆桌作業,請重新選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌用餐中,無法取消拆桌作業,請重新選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>還原拆桌請點選主桌,請重新選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定執行還原拆桌處理?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>桌位%1用餐中無法取消拆桌!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>桌位併桌已取消完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放棄拆桌作業</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1拆桌作業完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌%1無法執行併桌作業,請重新選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌已撤桌無法執行併桌作業,請重新選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本桌已併桌,無法再執行併桌作業,請重新選擇</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>touch::timed_points_touch</name>
    <message>
        <source>此品項目前停用狀態,請選擇其它品項</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無此貨品,請重新輸入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>unreached::choice_dialog</name>
    <message>
        <source>警告!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入資料與現有資料有相同之單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關於相同之資料如何處理  請選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取代現有資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不匯入相同資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消匯入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工時更新選擇!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯入資料之工時是否要依據現有工時設定更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>請選擇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作工時資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工時單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建檔日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>填 表 人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名    稱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>薪資分攤資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分攤單號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分攤日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>薪資月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>沒有選定的資料表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>unreached::getidno</name>
    <message>
        <source>員工資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>員工代號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份證字號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到職日</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>unreached::help_search</name>
    <message>
        <source>操作說明資料瀏覽視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編  號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明主題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作說明查詢視窗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說  明  主  題</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>unreached::help_topic_list</name>
    <message>
        <source>系統操作說明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編  號</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>說明主題</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>unreached::layout_reset</name>
    <message>
        <source>整理報表中...請稍候!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置已完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
