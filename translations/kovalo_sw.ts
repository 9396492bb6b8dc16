<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>ActivityHome</name>
    <message>
        <source>Activity</source>
        <translation>Shughuli</translation>
    </message>
    <message>
        <source>Add post</source>
        <translation>Ongeza chapisho</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <source>Specify Order Criteria</source>
        <translation>Chagua jinsi ya kupanga</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <source>Filter by Alert type, name or message</source>
        <translation>Chuja kwa aina ya taarifa, jina au ujumbe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>No activity added yet..</source>
        <translation>Bado hakuna shughuli..</translation>
    </message>
    <message>
        <source>Post to the group</source>
        <translation>Tuma ujumbe kwa kikundi</translation>
    </message>
    <message>
        <source>Member Broadcast</source>
        <translation>Tangazo la Mwanachama</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Chapisha</translation>
    </message>
    <message>
        <source>Post subject</source>
        <translation>Kichwa cha chapisho</translation>
    </message>
    <message>
        <source>Post message</source>
        <translation>Ujumbe wa chapisho</translation>
    </message>
</context>
<context>
    <name>ActivityHomeState</name>
    <message>
        <source>Title</source>
        <translation>Kichwa</translation>
    </message>
    <message>
        <source>Title Desc</source>
        <translation>Kichwa (kushuka)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Maelezo</translation>
    </message>
    <message>
        <source>Description Desc</source>
        <translation>Maelezo (kushuka)</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Tarehe ya kuundwa</translation>
    </message>
    <message>
        <source>Date Created Desc</source>
        <translation>Tarehe ya kuundwa (kushuka)</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Jina la mtumiaji</translation>
    </message>
    <message>
        <source>UserName Desc</source>
        <translation>Jina la mtumiaji (kushuka)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Category Desc</source>
        <translation>Aina (kushuka)</translation>
    </message>
    <message>
        <source>Provide a post title and the message to be posted</source>
        <translation>Weka kichwa cha chapisho na ujumbe wa kuchapishwa</translation>
    </message>
    <message>
        <source>Please wait as we post the message ..</source>
        <translation>Tafadhali subiri tunapochapisha ujumbe ..</translation>
    </message>
    <message>
        <source>Posting...</source>
        <translation>Inachapisha...</translation>
    </message>
    <message>
        <source>Member Broadcast</source>
        <translation>Tangazo la Mwanachama</translation>
    </message>
</context>
<context>
    <name>AddTransaction</name>
    <message>
        <source>Add Transaction</source>
        <translation>Ongeza Muamala</translation>
    </message>
    <message>
        <source>Post for other</source>
        <translation>Rekodi kwa mwanachama mwingine</translation>
    </message>
    <message>
        <source>Member ID or Phone</source>
        <translation>Nambari ya mwanachama au simu</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Amechaguliwa</translation>
    </message>
    <message>
        <source>Select Transaction Type</source>
        <translation>Chagua aina ya muamala</translation>
    </message>
    <message>
        <source>Transaction type</source>
        <translation>Aina ya muamala</translation>
    </message>
    <message>
        <source>Select LoanID</source>
        <translation>Chagua nambari ya mkopo</translation>
    </message>
    <message>
        <source>Loan ID</source>
        <translation>Nambari ya mkopo</translation>
    </message>
    <message>
        <source>Select Event</source>
        <translation>Chagua tukio</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Tukio</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kiasi</translation>
    </message>
    <message>
        <source>Transaction Code</source>
        <translation>Msimbo wa muamala</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Maoni</translation>
    </message>
    <message>
        <source>Avoid comments as information provided is mostly enough</source>
        <translation>Epuka maoni, kwa kuwa taarifa uliyotoa kwa kawaida inatosha</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wasilisha</translation>
    </message>
</context>
<context>
    <name>AddTransactionState</name>
    <message>
        <source>Member ID: %1</source>
        <translation>Nambari ya mwanachama: %1</translation>
    </message>
    <message>
        <source>Specify the amount</source>
        <translation>Weka kiasi</translation>
    </message>
    <message>
        <source>Select the transaction type</source>
        <translation>Chagua aina ya muamala</translation>
    </message>
    <message>
        <source>Select the member to post for</source>
        <translation>Chagua mwanachama unayemrekodia</translation>
    </message>
    <message>
        <source>Your names are missing: log in again to request a loan</source>
        <translation>Majina yako hayapo: ingia tena ili kuomba mkopo</translation>
    </message>
    <message>
        <source>Select the loan ID</source>
        <translation>Chagua nambari ya mkopo</translation>
    </message>
    <message>
        <source>Please wait as we add the transaction..</source>
        <translation>Tafadhali subiri tunapoongeza muamala..</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Muamala</translation>
    </message>
</context>
<context>
    <name>AdminActionButton</name>
    <message>
        <source>Admin</source>
        <translation>Msimamizi</translation>
    </message>
</context>
<context>
    <name>AdminPanel</name>
    <message>
        <source>Administration Panel</source>
        <translation>Paneli ya Msimamizi</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Tuma Ujumbe</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Tuma</translation>
    </message>
    <message>
        <source>Push Notification</source>
        <translation>Arifa ya simu</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Kichwa</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Ujumbe</translation>
    </message>
    <message>
        <source>Characters %1</source>
        <translation>Herufi %1</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ongeza Tukio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ongeza</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Tarehe ya mwisho</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Mwanachama</translation>
    </message>
    <message>
        <source>Select Member</source>
        <translation>Chagua mwanachama</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Tukio</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Maelezo</translation>
    </message>
</context>
<context>
    <name>AdminPanelState</name>
    <message>
        <source>Group Settings</source>
        <translation>Mipangilio ya Kikundi</translation>
    </message>
    <message>
        <source>Configure group options</source>
        <translation>Weka chaguo za kikundi</translation>
    </message>
    <message>
        <source>Membership Management</source>
        <translation>Usimamizi wa Wanachama</translation>
    </message>
    <message>
        <source>Delete or Approve Members</source>
        <translation>Futa au idhinisha wanachama</translation>
    </message>
    <message>
        <source>Transaction Management</source>
        <translation>Usimamizi wa Miamala</translation>
    </message>
    <message>
        <source>Approve Update or Transactions</source>
        <translation>Idhinisha au sasisha miamala</translation>
    </message>
    <message>
        <source>Send Alerts/SMS</source>
        <translation>Tuma Arifa/SMS</translation>
    </message>
    <message>
        <source>Send alerts or SMSs to members</source>
        <translation>Tuma arifa au SMS kwa wanachama</translation>
    </message>
    <message>
        <source>Add Contribution Events</source>
        <translation>Ongeza Matukio ya Michango</translation>
    </message>
    <message>
        <source>Events for contributions eg. death</source>
        <translation>Matukio ya michango k.m. msiba</translation>
    </message>
    <message>
        <source>You do not the necessary rights to accesses this module</source>
        <translation>Huna ruhusa ya kufungua sehemu hii</translation>
    </message>
    <message>
        <source>Provide a post title and the message to be posted</source>
        <translation>Weka kichwa cha chapisho na ujumbe wa kuchapishwa</translation>
    </message>
    <message>
        <source>Please wait as we post the message ..</source>
        <translation>Tafadhali subiri tunapochapisha ujumbe ..</translation>
    </message>
    <message>
        <source>Posting...</source>
        <translation>Inachapisha...</translation>
    </message>
    <message>
        <source>Admin Messaging</source>
        <translation>Ujumbe wa Msimamizi</translation>
    </message>
    <message>
        <source>Provide event title.</source>
        <translation>Weka jina la tukio.</translation>
    </message>
    <message>
        <source>Please wait as we create the event ..</source>
        <translation>Tafadhali subiri tunapounda tukio ..</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Inaunda...</translation>
    </message>
    <message>
        <source>Event Creation</source>
        <translation>Kuunda Tukio</translation>
    </message>
</context>
<context>
    <name>AllMembersState</name>
    <message>
        <source>All Members (%1)</source>
        <translation>Wanachama Wote (%1)</translation>
    </message>
    <message>
        <source>Filter by Name, Member ID or Phone</source>
        <translation>Chuja kwa jina, nambari ya mwanachama au simu</translation>
    </message>
</context>
<context>
    <name>AppHeader</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Ondoka</translation>
    </message>
</context>
<context>
    <name>CategoryTransactions</name>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <source>Specify Order Criteria</source>
        <translation>Chagua jinsi ya kupanga</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <source>Pay. code, TID, Name, or LoanID</source>
        <translation>Msimbo wa malipo, TID, jina, au nambari ya mkopo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>No transactions added yet..</source>
        <translation>Bado hakuna miamala..</translation>
    </message>
    <message>
        <source>Submit MPESA</source>
        <translation>Wasilisha M-Pesa</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wasilisha</translation>
    </message>
    <message>
        <source>Enter the MPESA CODE that was received upon payment.</source>
        <translation>Weka msimbo wa M-Pesa uliopokea ulipolipa.</translation>
    </message>
    <message>
        <source>Transaction Code</source>
        <translation>Msimbo wa muamala</translation>
    </message>
</context>
<context>
    <name>CategoryTransactionsState</name>
    <message>
        <source>Amount</source>
        <translation>Kiasi</translation>
    </message>
    <message>
        <source>Amount Desc</source>
        <translation>Kiasi (kushuka)</translation>
    </message>
    <message>
        <source>Member Name</source>
        <translation>Jina la mwanachama</translation>
    </message>
    <message>
        <source>Member Name Desc</source>
        <translation>Jina la mwanachama (kushuka)</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Tarehe ya kuundwa</translation>
    </message>
    <message>
        <source>Date Created Desc</source>
        <translation>Tarehe ya kuundwa (kushuka)</translation>
    </message>
    <message>
        <source>Transaction Type</source>
        <translation>Aina ya muamala</translation>
    </message>
    <message>
        <source>Transaction Type Desc</source>
        <translation>Aina ya muamala (kushuka)</translation>
    </message>
    <message>
        <source>TID: %1</source>
        <translation>TID: %1</translation>
    </message>
    <message>
        <source>Pay. Code: %1</source>
        <translation>Msimbo wa malipo: %1</translation>
    </message>
    <message>
        <source>Loan ID: %1</source>
        <translation>Nambari ya mkopo: %1</translation>
    </message>
    <message>
        <source>Enter a valid MPESA code, 10 characters long</source>
        <translation>Weka msimbo sahihi wa M-Pesa, wenye herufi 10</translation>
    </message>
    <message>
        <source>Submitting MPESA code...</source>
        <translation>Inawasilisha msimbo wa M-Pesa...</translation>
    </message>
    <message>
        <source>Payment..</source>
        <translation>Malipo..</translation>
    </message>
    <message>
        <source>MPESA Payment</source>
        <translation>Malipo ya M-Pesa</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Previous month</source>
        <translation>Mwezi uliopita</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mwezi ujao</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kata</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Bandika</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chagua yote</translation>
    </message>
</context>
<context>
    <name>EditTransactionDialog</name>
    <message>
        <source>Edit Transactions</source>
        <translation>Hariri Muamala</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Sasisha</translation>
    </message>
    <message>
        <source>Select Transaction Type</source>
        <translation>Chagua aina ya muamala</translation>
    </message>
    <message>
        <source>Transaction type</source>
        <translation>Aina ya muamala</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kiasi</translation>
    </message>
    <message>
        <source>Transaction Code</source>
        <translation>Msimbo wa muamala</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Maoni</translation>
    </message>
</context>
<context>
    <name>ExitPopup</name>
    <message>
        <source>Exit Kovalo</source>
        <translation>Funga Kovalo</translation>
    </message>
    <message>
        <source>Do you want to exit an Kovalo?</source>
        <translation>Je, unataka kufunga Kovalo?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hapana</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ndiyo</translation>
    </message>
</context>
<context>
    <name>GroupCard</name>
    <message>
        <source>GROUP CODE: </source>
        <translation>NAMBA YA KIKUNDI: </translation>
    </message>
    <message>
        <source>Logo of %1</source>
        <translation>Nembo ya %1</translation>
    </message>
    <message>
        <source>Since: </source>
        <translation>Tangu: </translation>
    </message>
</context>
<context>
    <name>GroupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
</context>
<context>
    <name>GroupSettings</name>
    <message>
        <source>Group Settings</source>
        <translation>Mipangilio ya Kikundi</translation>
    </message>
    <message>
        <source>Stop editing</source>
        <translation>Acha kuhariri</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Chagua picha</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
    <message>
        <source>Click on the pen at the top right to edit values.</source>
        <translation>Bofya kalamu iliyo juu kulia ili kuhariri.</translation>
    </message>
    <message>
        <source>Group logo</source>
        <translation>Nembo ya kikundi</translation>
    </message>
    <message>
        <source>Current members %1. Your Group maximum size is %2</source>
        <translation>Wanachama kwa sasa %1. Idadi ya juu ya kikundi chako ni %2</translation>
    </message>
    <message>
        <source>Group maximum size and Name cannot be changed. Contact us to change</source>
        <translation>Idadi ya juu na jina la kikundi haviwezi kubadilishwa. Wasiliana nasi ili kubadilisha</translation>
    </message>
    <message>
        <source>Transaction Management:</source>
        <translation>Usimamizi wa Miamala:</translation>
    </message>
    <message>
        <source>Admins Can Record transactions on behalf of members</source>
        <translation>Wasimamizi wanaweza kurekodi miamala kwa niaba ya wanachama</translation>
    </message>
    <message>
        <source>Admins Cannot Approve their transactions or transactions they created. Use ONLY if you have more than 1 admins</source>
        <translation>Wasimamizi hawawezi kuidhinisha miamala yao wenyewe au waliyoiunda. Tumia TU kama mna wasimamizi zaidi ya 1</translation>
    </message>
    <message>
        <source>Group Interest</source>
        <translation>Riba ya Kikundi</translation>
    </message>
    <message>
        <source>Compound Interest</source>
        <translation>Riba ya mchanganyiko</translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <translation>Riba ya kawaida</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Kila mwezi</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Kila mwaka</translation>
    </message>
    <message>
        <source>Interest Rate value</source>
        <translation>Kiwango cha riba</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Kiwango cha riba</translation>
    </message>
    <message>
        <source>The value entered is a percentage e.g 10 means 10%. Do not enter the percentage symbol.
Updated interest rate will not affect Interest values that have already been generated.</source>
        <translation>Thamani unayoweka ni asilimia, k.m. 10 ina maana ya 10%. Usiweke alama ya asilimia.
Kiwango kipya cha riba hakitabadilisha riba ambayo tayari imekokotolewa.</translation>
    </message>
    <message>
        <source>Group Alerts:</source>
        <translation>Arifa za Kikundi:</translation>
    </message>
    <message>
        <source>Send Alert to everyone in the group when a member transacts. When this option is off, alerts go to admins ONLY</source>
        <translation>Tuma arifa kwa kila mtu kikundini mwanachama anapofanya muamala. Chaguo hili likizimwa, arifa huenda kwa wasimamizi TU</translation>
    </message>
    <message>
        <source>Remind members if Contributions are not in by day %1 of every Month. The default Date is 5th</source>
        <translation>Wakumbushe wanachama kama michango haijaingia kufikia siku ya %1 ya kila mwezi. Tarehe ya kawaida ni tarehe 5</translation>
    </message>
    <message>
        <source>Reminder day</source>
        <translation>Siku ya ukumbusho</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Siku %1</translation>
    </message>
    <message>
        <source>Current day of the month: %1</source>
        <translation>Siku ya mwezi iliyowekwa: %1</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Hifadhi Tarehe</translation>
    </message>
    <message>
        <source>Group Modules:</source>
        <translation>Sehemu za Kikundi:</translation>
    </message>
    <message>
        <source>Activate or Deactivate Group Loan &amp; Interest Modules</source>
        <translation>Washa au zima sehemu za mikopo na riba za kikundi</translation>
    </message>
    <message>
        <source>Activate or Deactivate Group Membership Fee Module</source>
        <translation>Washa au zima sehemu ya ada ya uanachama</translation>
    </message>
    <message>
        <source>Activate or Deactivate Group Expenses Module</source>
        <translation>Washa au zima sehemu ya matumizi ya kikundi</translation>
    </message>
    <message>
        <source>Activate or Deactivate Group Fines Module</source>
        <translation>Washa au zima sehemu ya faini za kikundi</translation>
    </message>
    <message>
        <source>Activate or Deactivate Contributions association with Events</source>
        <translation>Washa au zima kuhusisha michango na matukio</translation>
    </message>
    <message>
        <source>Group Reports:</source>
        <translation>Ripoti za Kikundi:</translation>
    </message>
    <message>
        <source>Group members can only access their reports -not group reports</source>
        <translation>Wanachama wanaweza kuona ripoti zao tu -si ripoti za kikundi</translation>
    </message>
    <message>
        <source>Group members can download reports they have access to</source>
        <translation>Wanachama wanaweza kupakua ripoti wanazoruhusiwa kuona</translation>
    </message>
</context>
<context>
    <name>GroupSettingsState</name>
    <message>
        <source>Update Logo</source>
        <translation>Sasisha Nembo</translation>
    </message>
    <message>
        <source>Update Interest Rate</source>
        <translation>Sasisha Kiwango cha Riba</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>kila mwezi</translation>
    </message>
    <message>
        <source>yearly</source>
        <translation>kila mwaka</translation>
    </message>
    <message>
        <source>compoundInterest</source>
        <translation>riba ya mchanganyiko</translation>
    </message>
    <message>
        <source>simpleInterest</source>
        <translation>riba ya kawaida</translation>
    </message>
    <message>
        <source>Current Setting: Interest is computed %1 at the rate of %2% by use of %3</source>
        <translation>Mpangilio wa sasa: Riba inakokotolewa %1 kwa kiwango cha %2% kwa kutumia %3</translation>
    </message>
    <message>
        <source>%1 is NOT a valid Interest Rate value</source>
        <translation>%1 SI kiwango sahihi cha riba</translation>
    </message>
    <message>
        <source>Updating Interest Rate..</source>
        <translation>Inasasisha kiwango cha riba..</translation>
    </message>
    <message>
        <source>Interest Rate Update</source>
        <translation>Kusasisha Kiwango cha Riba</translation>
    </message>
    <message>
        <source>Logo Update</source>
        <translation>Kusasisha Nembo</translation>
    </message>
    <message>
        <source>%1% uploaded..</source>
        <translation>%1% imepakiwa..</translation>
    </message>
</context>
<context>
    <name>LoadFailedView</name>
    <message>
        <source>Retry</source>
        <translation>Jaribu tena</translation>
    </message>
</context>
<context>
    <name>LoginSignUpScreen</name>
    <message>
        <source>Transparent &amp; Efficient</source>
        <translation>Uwazi na Ufanisi</translation>
    </message>
    <message>
        <source>Safeguarding members&apos; interest..</source>
        <translation>Tunalinda maslahi ya wanachama..</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>INGIA</translation>
    </message>
    <message>
        <source>SIGNUP</source>
        <translation>JISAJILI</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Nambari ya simu</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Remember Phone number</source>
        <translation>Kumbuka nambari ya simu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Ingia</translation>
    </message>
    <message>
        <source>Reset PIN</source>
        <translation>Badilisha PIN</translation>
    </message>
    <message>
        <source>Signup</source>
        <translation>Jisajili</translation>
    </message>
</context>
<context>
    <name>LoginSignUpScreenState</name>
    <message>
        <source>Login</source>
        <translation>Kuingia</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Usajili</translation>
    </message>
    <message>
        <source>Password Reset</source>
        <translation>Kubadilisha PIN</translation>
    </message>
    <message>
        <source>Provide Phone number</source>
        <translation>Andika nambari ya simu</translation>
    </message>
    <message>
        <source>Provide PIN</source>
        <translation>Andika PIN</translation>
    </message>
    <message>
        <source>Please wait as we authenticate you</source>
        <translation>Tafadhali subiri tunapokuthibitisha</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Uthibitisho</translation>
    </message>
    <message>
        <source>Provide First Name</source>
        <translation>Andika jina la kwanza</translation>
    </message>
    <message>
        <source>Provide Second Name</source>
        <translation>Andika jina la pili</translation>
    </message>
    <message>
        <source>Provide a valid email</source>
        <translation>Andika barua pepe sahihi</translation>
    </message>
    <message>
        <source>Provide a valid phone</source>
        <translation>Andika nambari ya simu sahihi</translation>
    </message>
    <message>
        <source>Provide two non-empty &amp; matching PINs</source>
        <translation>Andika PIN mbili zinazolingana, zisizo tupu</translation>
    </message>
    <message>
        <source>Please wait as we register you</source>
        <translation>Tafadhali subiri tunapokusajili</translation>
    </message>
    <message>
        <source>Provide a valid Email address or Phone number</source>
        <translation>Andika barua pepe au nambari ya simu sahihi</translation>
    </message>
    <message>
        <source>Please wait as we send OTP to email ..</source>
        <translation>Tafadhali subiri tunapotuma OTP kwa barua pepe ..</translation>
    </message>
    <message>
        <source>Requesting..</source>
        <translation>Tunaomba..</translation>
    </message>
    <message>
        <source>OTP, New PIN and Confirm PIN cannot be empty. In addition, New PIN and Confirm PIN must match.</source>
        <translation>OTP, PIN mpya na Thibitisha PIN haziwezi kuwa tupu. Pia, PIN mpya na Thibitisha PIN lazima zilingane.</translation>
    </message>
    <message>
        <source>Please wait as we reset your PIN...</source>
        <translation>Tafadhali subiri tunapobadilisha PIN yako...</translation>
    </message>
    <message>
        <source>Resetting...</source>
        <translation>Tunabadilisha...</translation>
    </message>
</context>
<context>
    <name>ManagePersonalPendingTransactionsState</name>
    <message>
        <source>Pending Transactions (%1)</source>
        <translation>Miamala Inayosubiri (%1)</translation>
    </message>
    <message>
        <source>Pay. code, TID, Name, or LoanID</source>
        <translation>Msimbo wa malipo, TID, jina, au nambari ya mkopo</translation>
    </message>
    <message>
        <source>You have no pending transactions..</source>
        <translation>Huna miamala inayosubiri..</translation>
    </message>
</context>
<context>
    <name>ManageTransactionsState</name>
    <message>
        <source>Transaction Management (%1)</source>
        <translation>Usimamizi wa Miamala (%1)</translation>
    </message>
    <message>
        <source>Pay. code, TID, Name or LoanID</source>
        <translation>Msimbo wa malipo, TID, jina au nambari ya mkopo</translation>
    </message>
    <message>
        <source>No transactions added..</source>
        <translation>Hakuna miamala..</translation>
    </message>
</context>
<context>
    <name>MemberCard</name>
    <message>
        <source>Close the name editor</source>
        <translation>Funga uhariri wa jina</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>Hariri jina</translation>
    </message>
</context>
<context>
    <name>MemberListState</name>
    <message>
        <source>Member ID</source>
        <translation>Nambari ya mwanachama</translation>
    </message>
    <message>
        <source>Member ID Desc</source>
        <translation>Nambari ya mwanachama (kushuka)</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Jina la kwanza</translation>
    </message>
    <message>
        <source>First Name Desc</source>
        <translation>Jina la kwanza (kushuka)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message>
        <source>Email Desc</source>
        <translation>Barua pepe (kushuka)</translation>
    </message>
    <message>
        <source>Date Joined</source>
        <translation>Tarehe ya kujiunga</translation>
    </message>
    <message>
        <source>Date Joined Desc</source>
        <translation>Tarehe ya kujiunga (kushuka)</translation>
    </message>
    <message>
        <source> Since: %1</source>
        <translation> Tangu: %1</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Washa</translation>
    </message>
    <message>
        <source>Not Mangr</source>
        <translation>Si Meneja</translation>
    </message>
    <message>
        <source>Is Mangr</source>
        <translation>Meneja</translation>
    </message>
    <message>
        <source>No members added yet..</source>
        <translation>Bado hakuna wanachama..</translation>
    </message>
</context>
<context>
    <name>MemberManagement</name>
    <message>
        <source>First Name</source>
        <translation>Jina la kwanza</translation>
    </message>
    <message>
        <source>Second Name</source>
        <translation>Jina la pili</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Sasisha</translation>
    </message>
</context>
<context>
    <name>MemberManagementState</name>
    <message>
        <source>Membership Management (%1)</source>
        <translation>Usimamizi wa Wanachama (%1)</translation>
    </message>
    <message>
        <source>Filter by Name, Email or Phone</source>
        <translation>Chuja kwa jina, barua pepe au simu</translation>
    </message>
    <message>
        <source>Member ID </source>
        <translation>Nambari ya mwanachama </translation>
    </message>
    <message>
        <source>Provide valid First Name and Second Name</source>
        <translation>Weka jina la kwanza na la pili sahihi</translation>
    </message>
    <message>
        <source>Please wait as we update member details ..</source>
        <translation>Tafadhali subiri tunaposasisha taarifa za mwanachama ..</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Inasasisha...</translation>
    </message>
    <message>
        <source>Member Name Edit</source>
        <translation>Kuhariri Jina la Mwanachama</translation>
    </message>
    <message>
        <source>Please wait as we effect the change ..</source>
        <translation>Tafadhali subiri tunapofanya mabadiliko ..</translation>
    </message>
    <message>
        <source>Membership</source>
        <translation>Uanachama</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Msimamizi</translation>
    </message>
</context>
<context>
    <name>MemberScreen</name>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <source>Specify Order Criteria</source>
        <translation>Chagua jinsi ya kupanga</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
</context>
<context>
    <name>MyGroups</name>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <source>Specify Order Criteria</source>
        <translation>Chagua mpangilio</translation>
    </message>
    <message>
        <source>Order of the groups</source>
        <translation>Mpangilio wa vikundi</translation>
    </message>
    <message>
        <source> Group code or Group Name</source>
        <translation> Namba au jina la kikundi</translation>
    </message>
    <message>
        <source>You have not created or joined any group yet..</source>
        <translation>Bado hujaunda wala kujiunga na kikundi chochote..</translation>
    </message>
    <message>
        <source>Join An Existing Chama Group using the Group Code you received from your Group Leader - the person who invited you.</source>
        <translation>Jiunge na kikundi cha chama kilichopo kwa namba ya kikundi uliyopewa na kiongozi wa kikundi - mtu aliyekualika.</translation>
    </message>
    <message>
        <source>Join A Group</source>
        <translation>Jiunge na kikundi</translation>
    </message>
    <message>
        <source>Create a new Chama Group and invite members to join using the Group Code that will be generated.</source>
        <translation>Unda kikundi kipya cha chama na uwaalike wanachama wajiunge kwa namba ya kikundi itakayotolewa.</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Unda kikundi kipya</translation>
    </message>
    <message>
        <source>Create Group</source>
        <translation>Unda kikundi</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Unda</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Jina la kikundi</translation>
    </message>
    <message>
        <source>Number of members</source>
        <translation>Idadi ya wanachama</translation>
    </message>
    <message>
        <source>Join Group</source>
        <translation>Jiunge na kikundi</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Jiunge</translation>
    </message>
    <message>
        <source>Group Code</source>
        <translation>Namba ya kikundi</translation>
    </message>
</context>
<context>
    <name>MyGroupsState</name>
    <message>
        <source>Group Name</source>
        <translation>Jina la kikundi</translation>
    </message>
    <message>
        <source>Group Name Desc</source>
        <translation>Jina la kikundi (Z-A)</translation>
    </message>
    <message>
        <source>Your Groups (%1)</source>
        <translation>Vikundi vyako (%1)</translation>
    </message>
    <message>
        <source> NO MEMBER</source>
        <translation> HAKUNA MWANACHAMA</translation>
    </message>
    <message>
        <source> MEMBERS</source>
        <translation> WANACHAMA</translation>
    </message>
    <message>
        <source> MEMBER</source>
        <translation> MWANACHAMA</translation>
    </message>
    <message>
        <source>Group Access</source>
        <translation>Kuingia kikundini</translation>
    </message>
    <message>
        <source>You have been deactivated from the group. Please contact your Group Admin</source>
        <translation>Umesimamishwa katika kikundi hiki. Tafadhali wasiliana na msimamizi wa kikundi chako</translation>
    </message>
    <message>
        <source>Provide a name for the group</source>
        <translation>Andika jina la kikundi</translation>
    </message>
    <message>
        <source>Group size cant be empty or less than 2</source>
        <translation>Idadi ya wanachama haiwezi kuwa tupu wala chini ya 2</translation>
    </message>
    <message>
        <source>Please wait as we create the group..</source>
        <translation>Tafadhali subiri tunapounda kikundi..</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Kikundi</translation>
    </message>
    <message>
        <source>Provide the 5-digit group code</source>
        <translation>Andika namba ya kikundi yenye tarakimu 5</translation>
    </message>
    <message>
        <source>Please wait as we add you to the group..</source>
        <translation>Tafadhali subiri tunapokuongeza kwenye kikundi..</translation>
    </message>
    <message>
        <source>Joining Group</source>
        <translation>Kujiunga na kikundi</translation>
    </message>
    <message>
        <source>Join Group</source>
        <translation>Jiunge na kikundi</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Wasifu</translation>
    </message>
    <message>
        <source>Stop editing</source>
        <translation>Acha kuhariri</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Chagua picha</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
    <message>
        <source>Click on the pen at the top right to edit values.</source>
        <translation>Bonyeza kalamu iliyo juu kulia ili kuhariri.</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Picha ya wasifu</translation>
    </message>
    <message>
        <source>Phone number and Name cannot be changed.</source>
        <translation>Nambari ya simu na jina haviwezi kubadilishwa.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Confirm PIN</source>
        <translation>Thibitisha PIN</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Update Image</source>
        <translation>Badilisha picha</translation>
    </message>
    <message>
        <source>Update Email</source>
        <translation>Badilisha barua pepe</translation>
    </message>
    <message>
        <source>Updating Email..</source>
        <translation>Tunabadilisha barua pepe..</translation>
    </message>
    <message>
        <source>Update PIN</source>
        <translation>Badilisha PIN</translation>
    </message>
    <message>
        <source>Updating PIN..</source>
        <translation>Tunabadilisha PIN..</translation>
    </message>
    <message>
        <source>Email Update</source>
        <translation>Kubadilisha barua pepe</translation>
    </message>
    <message>
        <source>PIN Update</source>
        <translation>Kubadilisha PIN</translation>
    </message>
    <message>
        <source>Image Update</source>
        <translation>Kubadilisha picha</translation>
    </message>
    <message>
        <source>% uploaded..</source>
        <translation>% imepakiwa..</translation>
    </message>
    <message>
        <source>Provide a valid email</source>
        <translation>Andika barua pepe sahihi</translation>
    </message>
    <message>
        <source>Provide two non-empty &amp; matching PINs</source>
        <translation>Andika PIN mbili zinazolingana, zisizo tupu</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <source>Reports</source>
        <translation>Ripoti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <source>Report title, or description</source>
        <translation>Jina la ripoti, au maelezo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>Apply Filters</source>
        <translation>Tumia vichujio</translation>
    </message>
    <message>
        <source>Select desired options then click on the report to load</source>
        <translation>Chagua unachotaka kisha bofya ripoti ili kuifungua</translation>
    </message>
    <message>
        <source>Specify Date Range</source>
        <translation>Chagua kipindi cha tarehe</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Tarehe ya kuanza:</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Weka Tarehe</translation>
    </message>
    <message>
        <source>Set the start date</source>
        <translation>Weka tarehe ya kuanza</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Tarehe ya mwisho:</translation>
    </message>
    <message>
        <source>Set the end date</source>
        <translation>Weka tarehe ya mwisho</translation>
    </message>
    <message>
        <source>Specify Event</source>
        <translation>Chagua tukio</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Tukio</translation>
    </message>
    <message>
        <source>Select Event</source>
        <translation>Chagua tukio</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Matukio yote</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>YOTE</translation>
    </message>
    <message>
        <source>Specify Member</source>
        <translation>Chagua mwanachama</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Mwanachama</translation>
    </message>
    <message>
        <source>Select Member</source>
        <translation>Chagua mwanachama</translation>
    </message>
    <message>
        <source>All members</source>
        <translation>Wanachama wote</translation>
    </message>
    <message>
        <source>No reports are available added yet..</source>
        <translation>Bado hakuna ripoti..</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Download</source>
        <translation>Pakua</translation>
    </message>
    <message>
        <source>Loading the report</source>
        <translation>Inapakia ripoti</translation>
    </message>
</context>
<context>
    <name>ReportViewerState</name>
    <message>
        <source>The report could not be saved on this device.</source>
        <translation>Ripoti haikuweza kuhifadhiwa kwenye kifaa hiki.</translation>
    </message>
</context>
<context>
    <name>ResetPinDialog</name>
    <message>
        <source>Password Reset</source>
        <translation>Kubadilisha PIN</translation>
    </message>
    <message>
        <source>First request OTP by entering your account Email address OR Phone number. The OTP will be send to your email. Once you have it, come back here and select &quot;Already have OTP&quot; enter the OTP and new PIN to reset </source>
        <translation>Kwanza omba OTP kwa kuandika barua pepe AU nambari ya simu ya akaunti yako. OTP itatumwa kwa barua pepe yako. Ukiipata, rudi hapa uchague &quot;Tayari nina OTP&quot;, kisha andika OTP na PIN mpya ili kubadilisha </translation>
    </message>
    <message>
        <source>OTP Request</source>
        <translation>Omba OTP</translation>
    </message>
    <message>
        <source>Already have OTP</source>
        <translation>Tayari nina OTP</translation>
    </message>
    <message>
        <source>Account Email or Phone</source>
        <translation>Barua pepe au simu ya akaunti</translation>
    </message>
    <message>
        <source>OTP</source>
        <translation>OTP</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>PIN mpya</translation>
    </message>
    <message>
        <source>Confirm PIN</source>
        <translation>Thibitisha PIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Badilisha</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Omba</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>Ok</source>
        <translation>Sawa</translation>
    </message>
</context>
<context>
    <name>ScreenState</name>
    <message>
        <source>Could not reach the service. Check your connection and try again.</source>
        <translation>Imeshindikana kufikia huduma. Angalia mtandao wako kisha ujaribu tena.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again.</source>
        <translation>Huduma haikujibu kwa wakati. Tafadhali jaribu tena.</translation>
    </message>
    <message>
        <source>The service is answering too slowly, so the request was stopped. Please try again later.</source>
        <translation>Huduma inajibu polepole mno, kwa hiyo ombi limesimamishwa. Tafadhali jaribu tena baadaye.</translation>
    </message>
    <message>
        <source>The service address is not safe (plain HTTP), so nothing was sent.</source>
        <translation>Anwani ya huduma si salama (HTTP tupu), kwa hiyo hakuna kilichotumwa.</translation>
    </message>
    <message>
        <source>The service&apos;s identity could not be verified, so nothing was sent. Check your connection and try again.</source>
        <translation>Utambulisho wa huduma haukuweza kuthibitishwa, kwa hiyo hakuna kilichotumwa. Angalia mtandao wako kisha ujaribu tena.</translation>
    </message>
    <message>
        <source>The service sent the request to an address that is not safe, so it was stopped.</source>
        <translation>Huduma ilielekeza ombi kwenye anwani isiyo salama, kwa hiyo limesimamishwa.</translation>
    </message>
    <message>
        <source>The service sent an answer that could not be read. Please try again.</source>
        <translation>Huduma ilituma jibu lisilosomeka. Tafadhali jaribu tena.</translation>
    </message>
    <message>
        <source>The chosen file could not be read on this device.</source>
        <translation>Faili uliyochagua haikuweza kusomwa kwenye kifaa hiki.</translation>
    </message>
    <message>
        <source>Failed to load data!</source>
        <translation>Imeshindikana kupakia data!</translation>
    </message>
    <message>
        <source>The figures shown are not up to date.</source>
        <translation>Takwimu zinazoonyeshwa si za sasa.</translation>
    </message>
    <message>
        <source>The service could not complete the request. Error code: </source>
        <translation>Huduma haikuweza kukamilisha ombi. Nambari ya hitilafu: </translation>
    </message>
    <message>
        <source>Your session has ended. Please log in again.</source>
        <translation>Muda wako wa kuingia umekwisha. Tafadhali ingia tena.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Application Settings</source>
        <translation>Mipangilio ya programu</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Mipangilio ya wasifu</translation>
    </message>
    <message>
        <source>MPESA</source>
        <translation>M-Pesa</translation>
    </message>
    <message>
        <source>Automatically retrieve reference code from MPESA message</source>
        <translation>Chukua nambari ya muamala kutoka kwa ujumbe wa M-Pesa moja kwa moja</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Arifa</translation>
    </message>
    <message>
        <source>Mute my Alerts</source>
        <translation>Nyamazisha arifa zangu</translation>
    </message>
    <message>
        <source>Activity view</source>
        <translation>Mwonekano wa shughuli</translation>
    </message>
    <message>
        <source>Show Listview instead of Timeline</source>
        <translation>Onyesha orodha badala ya mfuatano wa wakati</translation>
    </message>
</context>
<context>
    <name>SignUpForm</name>
    <message>
        <source>First Name</source>
        <translation>Jina la kwanza</translation>
    </message>
    <message>
        <source>Second Name</source>
        <translation>Jina la pili</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Nambari ya simu</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Confirm PIN</source>
        <translation>Thibitisha PIN</translation>
    </message>
    <message>
        <source>If your chama/welfare group has Membership numbers, Please enter yours below. You can leave it blank</source>
        <translation>Kama chama au kikundi chako cha ustawi kina nambari za uanachama, tafadhali andika yako hapa chini. Unaweza kuiacha wazi</translation>
    </message>
    <message>
        <source>Member ID</source>
        <translation>Nambari ya mwanachama</translation>
    </message>
    <message>
        <source>By proceeding you agree to our terms &amp; conditions</source>
        <translation>Ukiendelea unakubali sheria na masharti yetu</translation>
    </message>
</context>
<context>
    <name>TileScreen</name>
    <message>
        <source>Add transaction</source>
        <translation>Ongeza muamala</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
</context>
<context>
    <name>TileScreenState</name>
    <message>
        <source>All Transactions</source>
        <translation>Miamala yote</translation>
    </message>
    <message>
        <source>All transaction made to date</source>
        <translation>Miamala yote iliyofanywa hadi leo</translation>
    </message>
    <message>
        <source>All Your Transactions</source>
        <translation>Miamala yako yote</translation>
    </message>
    <message>
        <source>All your approved transactions</source>
        <translation>Miamala yako yote iliyoidhinishwa</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Michango</translation>
    </message>
    <message>
        <source>Total contributions by members</source>
        <translation>Jumla ya michango ya wanachama</translation>
    </message>
    <message>
        <source>Your Contributions</source>
        <translation>Michango yako</translation>
    </message>
    <message>
        <source>All your contributions</source>
        <translation>Michango yako yote</translation>
    </message>
    <message>
        <source>Loans Taken</source>
        <translation>Mikopo iliyotolewa</translation>
    </message>
    <message>
        <source>All loans taken by members</source>
        <translation>Mikopo yote waliyochukua wanachama</translation>
    </message>
    <message>
        <source>Loans You Took</source>
        <translation>Mikopo uliyochukua</translation>
    </message>
    <message>
        <source>All the loans you took</source>
        <translation>Mikopo yote uliyochukua</translation>
    </message>
    <message>
        <source>Loans Repaid</source>
        <translation>Marejesho ya mikopo</translation>
    </message>
    <message>
        <source>All loans repaid by members</source>
        <translation>Mikopo yote iliyorejeshwa na wanachama</translation>
    </message>
    <message>
        <source>Loans You Repaid</source>
        <translation>Mikopo uliyorejesha</translation>
    </message>
    <message>
        <source>All the loans you repaid</source>
        <translation>Mikopo yote uliyorejesha</translation>
    </message>
    <message>
        <source>Fines Paid</source>
        <translation>Faini zilizolipwa</translation>
    </message>
    <message>
        <source>All fines paid by members</source>
        <translation>Faini zote zilizolipwa na wanachama</translation>
    </message>
    <message>
        <source>Fines You Paid</source>
        <translation>Faini ulizolipa</translation>
    </message>
    <message>
        <source>All the fines you paid</source>
        <translation>Faini zote ulizolipa</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Riba iliyolipwa</translation>
    </message>
    <message>
        <source>All Interest paid to date</source>
        <translation>Riba yote iliyolipwa hadi leo</translation>
    </message>
    <message>
        <source>Interest You Paid</source>
        <translation>Riba uliyolipa</translation>
    </message>
    <message>
        <source>All interest you paid to date</source>
        <translation>Riba yote uliyolipa hadi leo</translation>
    </message>
    <message>
        <source>Unpaid Loans</source>
        <translation>Mikopo isiyolipwa</translation>
    </message>
    <message>
        <source>Loans yet to be paid by members</source>
        <translation>Mikopo ambayo wanachama bado hawajalipa</translation>
    </message>
    <message>
        <source>Your Unpaid Loans</source>
        <translation>Mikopo unayodaiwa</translation>
    </message>
    <message>
        <source>All Loans you are yet to pay</source>
        <translation>Mikopo yote ambayo bado hujalipa</translation>
    </message>
    <message>
        <source>Unpaid Interest</source>
        <translation>Riba isiyolipwa</translation>
    </message>
    <message>
        <source>Interest yet to be paid by members</source>
        <translation>Riba ambayo wanachama bado hawajalipa</translation>
    </message>
    <message>
        <source>Your Unpaid Interests</source>
        <translation>Riba unayodaiwa</translation>
    </message>
    <message>
        <source>All Interests you are yet to pay</source>
        <translation>Riba yote ambayo bado hujalipa</translation>
    </message>
    <message>
        <source>Unpaid Fines</source>
        <translation>Faini zisizolipwa</translation>
    </message>
    <message>
        <source>Fines yet to be paid by members</source>
        <translation>Faini ambazo wanachama bado hawajalipa</translation>
    </message>
    <message>
        <source>Your Unpaid Fines</source>
        <translation>Faini unazodaiwa</translation>
    </message>
    <message>
        <source>All Fines you are yet to pay</source>
        <translation>Faini zote ambazo bado hujalipa</translation>
    </message>
    <message>
        <source>%1&apos;s Interest</source>
        <translation>Riba ya %1</translation>
    </message>
    <message>
        <source>Interest paid in %1</source>
        <translation>Riba iliyolipwa mwezi wa %1</translation>
    </message>
    <message>
        <source>Interest you paid in %1</source>
        <translation>Riba uliyolipa mwezi wa %1</translation>
    </message>
    <message>
        <source>Group Expenses</source>
        <translation>Matumizi ya kikundi</translation>
    </message>
    <message>
        <source>All group expenses incurred</source>
        <translation>Matumizi yote ya kikundi</translation>
    </message>
    <message>
        <source>Pending Transactions</source>
        <translation>Miamala inayosubiri</translation>
    </message>
    <message>
        <source>Yet to be approved, you can delete or edit</source>
        <translation>Bado haijaidhinishwa; unaweza kuifuta au kuihariri</translation>
    </message>
    <message>
        <source>Membership Fees</source>
        <translation>Ada za uanachama</translation>
    </message>
    <message>
        <source>Fee paid by joining members</source>
        <translation>Ada zinazolipwa na wanachama wapya</translation>
    </message>
    <message>
        <source>All Members</source>
        <translation>Wanachama wote</translation>
    </message>
    <message>
        <source>Group members profiles</source>
        <translation>Wasifu wa wanachama wa kikundi</translation>
    </message>
    <message>
        <source>%1&apos;s Account</source>
        <translation>Akaunti ya %1</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Salio lililopo</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Akiba</translation>
    </message>
</context>
<context>
    <name>TotalsStrip</name>
    <message>
        <source>Profile</source>
        <translation>Wasifu</translation>
    </message>
</context>
<context>
    <name>TransactionCard</name>
    <message>
        <source>Pay. Code: %1</source>
        <translation>Msimbo wa malipo: %1</translation>
    </message>
    <message>
        <source>TID: %1</source>
        <translation>TID: %1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Inasubiri</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Idhinisha</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
</context>
<context>
    <name>TransactionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
</context>
<context>
    <name>TransactionListState</name>
    <message>
        <source>Approved First</source>
        <translation>Zilizoidhinishwa kwanza</translation>
    </message>
    <message>
        <source>Waiting First</source>
        <translation>Zinazosubiri kwanza</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kiasi</translation>
    </message>
    <message>
        <source>Amount Desc</source>
        <translation>Kiasi (kushuka)</translation>
    </message>
    <message>
        <source>Member Name</source>
        <translation>Jina la mwanachama</translation>
    </message>
    <message>
        <source>Member Name Desc</source>
        <translation>Jina la mwanachama (kushuka)</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Tarehe ya kuundwa</translation>
    </message>
    <message>
        <source>Date Created Desc</source>
        <translation>Tarehe ya kuundwa (kushuka)</translation>
    </message>
    <message>
        <source>Transaction Type</source>
        <translation>Aina ya muamala</translation>
    </message>
    <message>
        <source>Transaction Type Desc</source>
        <translation>Aina ya muamala (kushuka)</translation>
    </message>
    <message>
        <source>Loan ID: %1</source>
        <translation>Nambari ya mkopo: %1</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Imeidhinishwa</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Inasubiri</translation>
    </message>
    <message>
        <source>Please wait as we %1 the transaction..</source>
        <translation>Tafadhali subiri tunapoweka muamala kuwa &quot;%1&quot;..</translation>
    </message>
    <message>
        <source>%1 Transaction</source>
        <translation>Muamala: %1</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Muamala</translation>
    </message>
    <message>
        <source>Please wait as we update the transaction..</source>
        <translation>Tafadhali subiri tunaposasisha muamala..</translation>
    </message>
    <message>
        <source>Update Transaction</source>
        <translation>Sasisha Muamala</translation>
    </message>
    <message>
        <source>Please wait as we delete the transaction..</source>
        <translation>Tafadhali subiri tunapofuta muamala..</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>Futa Muamala</translation>
    </message>
</context>
<context>
    <name>TransactionScreen</name>
    <message>
        <source>Approved</source>
        <translation>Imeidhinishwa</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Inasubiri</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <source>Specify Order Criteria</source>
        <translation>Chagua jinsi ya kupanga</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>Set To %1</source>
        <translation>Weka kuwa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Set to %1</source>
        <translation>Weka &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Are you sure you want to set the transaction to %1 ?</source>
        <translation>Una uhakika unataka kuweka muamala kuwa &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>Futa Muamala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the transaction?</source>
        <translation>Una uhakika unataka kufuta muamala huu?</translation>
    </message>
</context>
<context>
    <name>WorkspaceState</name>
    <message>
        <source>Home</source>
        <translation>Nyumbani</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Shughuli</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akaunti</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Ripoti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
</context>
</TS>
